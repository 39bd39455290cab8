#pragma once
// content/art, the reloads: each catalogue weapon's own reload as the sound of its action, "Reload0"
// to "Reload9": the pistol's and the carbine's magazines and slide or charging handle, the pump's
// shells pushed in and its rack, the double's break-open, shells out and in and the snap shut, the
// lever's gate and throw, the automatic's shells and bolt release, the bolt rifles' lift, pull, push
// and lock. Each fits within the weapon's reload time. Main thread only.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace rw {

class ReloadArt {
public:
    static constexpr int kWeapons = 10;
    // "Reload3" for weapon 3.
    static std::string ClipName(int weaponIndex);
    // Seconds from the reload's start to its last sound's end, for weapon `weaponIndex` in [0, kWeapons).
    static float Length(int weaponIndex);
    // Synthesises the reload `name` names; null for any other name.
    static AudioClipPtr Build(std::string_view name);
};

}  // namespace rw
