/*
 * Derives each achievement's state from two stored values, its counter and its claimed flag, and
 * keeps no copy in memory. The two refresh methods bring counters up to what other stored progress
 * already proves, so they belong before StateOf is asked. Claim then turns a claimable entry into
 * a payment.
 */
#include "game/economy/AchievementProgress.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "game/economy/Currencies.h"
#include "game/progress/GameMode.h"
#include "game/progress/ModeLevels.h"
#include "game/progress/PrefKey.h"

namespace rw {

namespace {

bool anyUnlocked(int first, int last) {
    // Both ends count, and a weapon with no stored value reads as 0, locked.
    for (int w = first; w <= last; ++w)
        if (Prefs::GetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, w), 0) == 1) return true;
    return false;
}

void completeIfUnlocked(Achievements a, int firstWeapon, int lastWeapon) {
    // Only a counter still at 0 is written, so repeated refreshes leave later progress alone.
    if (AchievementProgress::Counter(a) == 0 && anyUnlocked(firstWeapon, lastWeapon))
        Prefs::SetInt(PrefKey::WithName(PrefKey::Achievement, a), 1);
}

}  // namespace

int AchievementProgress::Counter(Achievements a) {
    return Prefs::GetInt(PrefKey::WithName(PrefKey::Achievement, a), 0);
}

bool AchievementProgress::IsClaimed(Achievements a) {
    return Prefs::GetInt(PrefKey::WithName(PrefKey::Achievement_Claimed, a), 0) == 1;
}

AchievementProgress::State AchievementProgress::StateOf(const AchievementReward& entry) {
    // The flag is tested first because claiming leaves the counter at its target; otherwise a paid
    // entry would look claimable again.
    if (IsClaimed(entry.achievement)) return State::Claimed;
    return Counter(entry.achievement) >= entry.target ? State::Claimable : State::Counting;
}

void AchievementProgress::RefreshUnlockAchievements() {
    completeIfUnlocked(Achievements::UnlockAShotGun, 2, 5);
    completeIfUnlocked(Achievements::UnlockSniperGun, 7, 9);
}

void AchievementProgress::RefreshLevelWinAchievements() {
    for (int m = 0; m < GameMode::Count; ++m) {
        const auto a = LevelWinsAchievement(m);
        if (!a) continue;
        const int won = ModeLevels::Unlocked(m);
        // Counters only go up here: with 5 stored, 3 wins change nothing and 8 wins store 8.
        if (won > Counter(*a)) Prefs::SetInt(PrefKey::WithName(PrefKey::Achievement, *a), won);
    }
}

int AchievementProgress::Claim(const AchievementReward& entry) {
    PrefsTransaction claimed;  // the flag and the payment, or neither
    // A second call for the same entry stops here, since the flag set below makes its state
    // Claimed.
    if (StateOf(entry) != State::Claimable) return 0;
    Prefs::SetInt(PrefKey::WithName(PrefKey::Achievement_Claimed, entry.achievement), 1);
    Currencies::Add(entry.isCoins ? Currency::Coins : Currency::Diamonds, entry.amount);
    return entry.amount;
}

std::string AchievementProgress::RewardMessage(const AchievementReward& entry) {
    return "YOU GOT " + std::to_string(entry.amount) + (entry.isCoins ? " COINS" : " DAIMONDS");
}

}  // namespace rw
