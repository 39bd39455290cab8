#pragma once
// Which weapons are unlocked ("WEAPONS_LOCK" + index = 1) and the ways to unlock one: a purchase in
// one currency, or rewarded videos counted per weapon ("WatchVideoCounter" + index). A weapon never
// locks again. Main thread.
#include <string_view>

#include "game/economy/EconomyTuning.h"
#include "game/progress/StoredKeys.h"

namespace rw {

class WeaponUnlocks {
public:
    WeaponUnlocks() = delete;

    // The weapon screen's own counter prefix (not a PrefKey member).
    static constexpr std::string_view watchvideoCounter_pref = StoredKeys::WeaponVideoCounter;
    static constexpr int FirstSniper = 7;

    static bool IsUnlocked(int weapon);
    static void Unlock(int weapon);
    // Weapons 0 and 1, written at every start of the menu.
    static void UnlockStarterWeapons();
    // Any weapon from the first sniper rifle to `weaponCount` - 1.
    static bool AnySniperUnlocked(int weaponCount);

    enum class Purchase { Bought, NotEnough, AlreadyUnlocked };
    // Takes the weapon's price in `currency` and unlocks it; nothing changes unless it is bought.
    static Purchase Buy(int weapon, Currency currency, const WeaponPrice& price);

    static int VideoCount(int weapon);
    // One earned unlock video: counts toward `target` and unlocks on the last one (a target of 1 or
    // less unlocks on the first). The count stays at target - 1. Returns true when it unlocked.
    static bool RecordUnlockVideo(int weapon, int target);
};

}  // namespace rw
