#pragma once
// The achievements of the menu's achievements panel. The stored counters are keyed by a value's
// name, never its number ("ACHIEVEMENT" + "ShootDown50Birds"), so renaming a value loses progress.
#include <optional>
#include <string_view>

namespace rw {

enum class Achievements : int {
    SecondDayReward = 0,
    UnlockSniperGun = 1,
    CompleteAllLevelsOfHuntingTrainingMode = 2,
    Complete5LevelOfHuntingCampaignMode = 3,
    ShootDown50Birds = 4,
    AllLevelOfFriendsHuntingMode = 5,
    Kill20AnimalsInSniperHuntingMode = 6,
    UnlockAShotGun = 7,
    Complete8LevelOfSniperMode = 8,
    FifthDayReward = 9,
    RewardedVideoClaim = 10,
};

inline constexpr int kAchievementCount = 11;

// The value's name as written in stored keys. Asserts on a value outside 0..10.
std::string_view AchievementName(Achievements value);
// The value with that exact name (case-sensitive), for data files; nullopt for an unknown name.
std::optional<Achievements> AchievementFromName(std::string_view name);

// The achievement that counts the levels of `mode` (a GameMode value) won, each once, or nullopt.
std::optional<Achievements> LevelWinsAchievement(int mode);
// The mode whose levels won `a` counts, or -1 when it counts something else.
int LevelWinsMode(Achievements a);
// The counter of a level-wins achievement after a first win of `level` (0-based): levels unlock in
// order, so that win makes level + 1 levels won. Never lowers the counter.
int LevelsWonAfter(int counter, int level);

}  // namespace rw
