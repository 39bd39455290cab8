/*
 * Translates achievements to and from the names used in stored keys, with one table serving both
 * directions, so a value and its name must share the same position.
 */
#include "game/progress/Achievements.h"

#include <array>
#include <cassert>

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
    // Guards the table in builds where assert compiles to nothing; a value such as 11 then gives
    // an empty name.
    if (i < 0 || i >= kAchievementCount) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<Achievements> AchievementFromName(std::string_view name) {
    for (int i = 0; i < kAchievementCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Achievements>(i);
    return std::nullopt;
}

}  // namespace rw
