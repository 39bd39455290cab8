#pragma once
// On the player's camera: narrows the field of view to the weapon's zoom while it is zoomed, scales
// the look sensitivity by the weapon's zoom factor, and lets pending recoil settle back.
// Runs after the weapons (LateUpdate), so a zoom started this frame shows this frame.
#include "engine/core/GameObject.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {


class FpsCameraControl : public Component {
    RW_COMPONENT(FpsCameraControl)

public:
    Handle<GameObject> playerObj;    // the player this camera belongs to
    Handle<PlayerWeapons> weapons;   // whose weapon in hand sets the zoom
    float normalFov = 60;            // degrees, when not zoomed
    float recoilRecovery = 6;        // degrees per second of game time that pending recoil settles

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override {
        playerObj = map.Remap(playerObj);
        weapons = map.Remap(weapons);
    }
};

}  // namespace rw
