/*
 * Keeps each weapon's unlocked state and unlock-video count in the stored preferences. A weapon
 * opens through Buy, which takes the price from a Currencies balance, through enough recorded
 * videos, or by a direct Unlock; all of them write the same entry that IsUnlocked reads.
 */
#include "game/economy/WeaponUnlocks.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "game/economy/Currencies.h"
#include "game/progress/PrefKey.h"

namespace rw {

namespace {

std::string lockKey(int weapon) { return PrefKey::WithIndex(PrefKey::WeaponsUnLock, weapon); }
std::string videoKey(int weapon) { return PrefKey::WithIndex(WeaponUnlocks::watchvideoCounter_pref, weapon); }

int priceIn(Currency c, const WeaponPrice& p) {
    switch (c) {
        case Currency::Coins: return p.coins;
        case Currency::Diamonds: return p.gems;
        case Currency::VC: return p.vc;
    }
    return p.coins;
}

}  // namespace

bool WeaponUnlocks::IsUnlocked(int weapon) { return Prefs::GetInt(lockKey(weapon), 0) == 1; }

void WeaponUnlocks::Unlock(int weapon) { Prefs::SetInt(lockKey(weapon), 1); }

void WeaponUnlocks::UnlockStarterWeapons() {
    Unlock(0);
    Unlock(1);
}

bool WeaponUnlocks::AnySniperUnlocked(int weaponCount) {
    for (int w = FirstSniper; w < weaponCount; ++w)
        if (IsUnlocked(w)) return true;
    return false;
}

WeaponUnlocks::Purchase WeaponUnlocks::Buy(int weapon, Currency currency, const WeaponPrice& price) {
    PrefsTransaction paid;  // the price and the unlock, or neither
    // Comes before Spend so that a weapon already owned is not charged again.
    if (IsUnlocked(weapon)) return Purchase::AlreadyUnlocked;
    // A price of 0 goes through with any balance of 0 or more; Spend refuses a negative price,
    // which ends as NotEnough.
    if (!Currencies::Spend(currency, priceIn(currency, price))) return Purchase::NotEnough;
    Unlock(weapon);
    return Purchase::Bought;
}

int WeaponUnlocks::VideoCount(int weapon) { return Prefs::GetInt(videoKey(weapon), 0); }

bool WeaponUnlocks::RecordUnlockVideo(int weapon, int target) {
    PrefsTransaction counted;
    const int count = VideoCount(weapon);
    // With a target of 3, the first two videos store 1 and 2 and the third unlocks, leaving the
    // count at 2. A target of 1 or less unlocks on the first video when the count starts at 0.
    if (static_cast<long long>(count) + 1 < target) {  // no int arithmetic at either end of the range
        Prefs::SetInt(videoKey(weapon), count + 1);
        return false;
    }
    Unlock(weapon);
    return true;
}

}  // namespace rw
