#pragma once
// The sums behind the completion panel and the stored progress, apart from the routines that show
// and store them.
#include <optional>

namespace rw {

// Coins and diamonds a level pays (designer-tuned, data/gameplay.json).
struct RewardRates {
    int levelReward = 2000;        // coins for finishing a level
    int accuracyPerKill = 200;     // coins
    int appreciationPerKill = 5;   // diamonds
    int doubleRewardBonus = 2000;  // coins per rewarded video
};

struct LevelRewards {
    int level = 0, appreciation = 0, accuracy = 0, total = 0;
};

// The completion panel's figures for `kills`, each saturating at the int range.
LevelRewards LevelRewardsFor(int kills, const RewardRates& rates);

// The stored count of completed levels of `mode` after finishing `level` with `stored` already
// completed; nullopt when it stays (a replayed level, or the mode's table already done). With
// `levelCount` levels in the mode's table the stored value stops at its last level, levelCount - 1.
std::optional<int> LevelsCompletedAfter(int mode, int level, int stored, int levelCount);

}  // namespace rw
