#pragma once
// The achievements as stored progress: a counter per achievement ("ACHIEVEMENT" + name), raised where
// the achievement happens, and a claimed flag ("ACHIEVEMENT_CLAIMED" + name). An entry goes counting
// -> claimable (counter at its target) -> claimed, for good. Main thread.
#include <string>

#include "game/economy/EconomyTuning.h"

namespace rw {

class AchievementProgress {
public:
    AchievementProgress() = delete;

    enum class State { Counting, Claimable, Claimed };

    static int Counter(Achievements a);
    static bool IsClaimed(Achievements a);
    static State StateOf(const AchievementReward& entry);

    // The panel's opening step: a shotgun (weapons 2 to 5) or a sniper rifle (7 to 9) already
    // unlocked completes its achievement.
    static void RefreshUnlockAchievements();
    // Also on opening: a mode's level-wins counter is at least the levels its stored progress says
    // were won (a profile from before the counter counted the last level).
    static void RefreshLevelWinAchievements();

    // Pays a claimable entry once and marks it claimed; returns the amount paid (0 when the entry was
    // not claimable). Balances saturate.
    static int Claim(const AchievementReward& entry);
    // "YOU GOT 500 COINS" / "YOU GOT 50 DAIMONDS".
    static std::string RewardMessage(const AchievementReward& entry);
};

}  // namespace rw
