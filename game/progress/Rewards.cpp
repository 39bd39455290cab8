/*
 * Works out a level's payout and how far finishing it moves the stored progress.
 */
#include "game/progress/Rewards.h"

#include <algorithm>
#include <cstdint>

#include "game/progress/GameMode.h"

namespace rw {

namespace {

int saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

LevelRewards LevelRewardsFor(int kills, const RewardRates& rates) {
    LevelRewards r;
    r.level = rates.levelReward;
    // Widened before multiplying, so the product cannot overflow: 200 * 20,000,000 is clamped to
    // 2,147,483,647.
    r.appreciation = saturate(static_cast<long long>(rates.appreciationPerKill) * kills);
    r.accuracy = saturate(static_cast<long long>(rates.accuracyPerKill) * kills);
    r.total = saturate(static_cast<long long>(r.level) + r.appreciation + r.accuracy);
    return r;
}

std::optional<int> LevelsCompletedAfter(int mode, int level, int stored, int levelCount) {
    if (mode < 0 || mode >= GameMode::Count) return std::nullopt;
    // With 10 levels, finishing level 3 with 3 stored gives 4; at 9 stored nothing moves.
    if (level != stored || stored >= levelCount - 1) return std::nullopt;
    return stored + 1;
}

}  // namespace rw
