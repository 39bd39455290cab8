/*
 * Ties each achievement to its stored name and, for some, to the game mode whose won levels it
 * counts. The functions keep no state: both reverse lookups scan the forward mapping, so a new
 * pairing is entered in one place.
 */
#include "game/progress/Achievements.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "game/progress/GameMode.h"

namespace rw {

namespace {
// Indexed by value; must follow the enumeration's order.
constexpr std::array<std::string_view, kAchievementCount> kNames = {
    "SecondDayReward",
    "UnlockSniperGun",
    "CompleteAllLevelsOfHuntingTrainingMode",
    "Complete5LevelOfHuntingCampaignMode",
    "ShootDown50Birds",
    "AllLevelOfFriendsHuntingMode",
    "Kill20AnimalsInSniperHuntingMode",
    "UnlockAShotGun",
    "Complete8LevelOfSniperMode",
    "FifthDayReward",
    "RewardedVideoClaim",
};
}  // namespace

std::string_view AchievementName(Achievements value) {
    const int i = static_cast<int>(value);
    assert(i >= 0 && i < kAchievementCount && "AchievementName: value outside the enumeration");
    // Where asserts are compiled out, this check keeps a bad value from indexing past the table;
    // the caller gets an empty name.
    if (i < 0 || i >= kAchievementCount) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<Achievements> AchievementFromName(std::string_view name) {
    for (int i = 0; i < kAchievementCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Achievements>(i);
    return std::nullopt;
}

std::optional<Achievements> LevelWinsAchievement(int mode) {
    switch (mode) {
        case GameMode::DuckHunting: return Achievements::Complete5LevelOfHuntingCampaignMode;
        case GameMode::BirdsHunting: return Achievements::AllLevelOfFriendsHuntingMode;
        case GameMode::DeerHunting: return Achievements::Complete8LevelOfSniperMode;
        default: return std::nullopt;
    }
}

int LevelWinsMode(Achievements a) {
    // An empty optional equals no achievement, so a mode without one is passed over.
    for (int m = 0; m < GameMode::Count; ++m)
        if (LevelWinsAchievement(m) == a) return m;
    return -1;
}

// Winning level 4 with the counter at 3 gives 5; replaying level 0 afterwards leaves 5.
int LevelsWonAfter(int counter, int level) { return std::max(counter, level + 1); }

}  // namespace rw
