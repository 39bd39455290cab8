#pragma once
// The ten weapons, in the camera's space like the hands: the grip near the origin, the muzzle
// along +Z. Indices 0-3 shotguns, 4-6 hunting rifles, 7-9 sniper rifles with scopes.
#include <memory>

#include "engine/visual/Mesh.h"

namespace rw {

class WeaponArt {
public:
    static constexpr int kCount = 10;
    // index in [0, kCount).
    static std::shared_ptr<Mesh> Weapon(int index);
    // Where the muzzle ends, metres along +Z from the origin, for flashes.
    static float MuzzleLength(int index);
};

}  // namespace rw
