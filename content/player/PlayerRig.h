#pragma once
// Builds the player rig the gameplay scene places: the capsule player (input, walker, player) on
// layer kPlayerLayer, tagged "Player"; its camera (tagged "MainCamera") with the look script and the
// kit's camera control; and the weapon set with the catalogue's weapons in slots 1..10 and a copy of
// weapon 0 in the fallback slot 0. Slots 0-2 are owned; the rest follow the stored unlocks, and the
// weapon chosen in the menu (selectWeapon) is in hand at start.
//
//   Player (FpsPlayer, InputControl, FpsWalker, CapsuleCollider, Rigidbody)
//     Camera (Camera, SmoothMouseLook, FpsCameraControl)        1.6 m above the feet
//       Weapons (PlayerWeapons)
//         Weapon0 .. Weapon10 (FpsWeapon, AudioSource) / Model
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw {

class PlayerRig {
public:
    static constexpr int kPlayerLayer = 8;

    // A template for GameObject::CreateFrom, owned by the scene being built.
    static GameObject* CreateTemplate(const std::vector<WeaponStats>& catalogue);
    // A live rig with its feet at `feet` (metres).
    static GameObject* Create(const std::vector<WeaponStats>& catalogue, Vector3 feet);

private:
    static void Fill(GameObject* root, const std::vector<WeaponStats>& catalogue);
};

}  // namespace rw
