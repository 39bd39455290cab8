#pragma once
// Keeps its object (a camera) behind and above a target vehicle. Each LateUpdate, after the vehicle
// has moved: the camera's heading eases toward the target's heading and its height toward the
// target's height plus `height`; it then sits `distance` metres behind the target along that eased
// heading, tilted down by `angle`. Easing is in game time, so a pause holds the camera. The first
// LateUpdate after it is switched on (or after Snap, or a new target) jumps straight to place.
// No target (or a destroyed one): the camera stays where it is.
// The player may look round the vehicle (Look): the turn swings the camera round the target from the
// eased heading, the tilt turns it up or down where it stands, and `lookReturnDelay` seconds after the last look the camera eases back behind.
// Units: metres, degrees, 1/s for the damping rates (higher follows more tightly; 0 never turns).
#include "engine/core/GameObject.h"

namespace rw {

class FollowCamera : public Component {
    RW_COMPONENT(FollowCamera)
public:
    Handle<GameObject> target;
    float distance = 6;            // metres behind the target, along the ground, >= 0
    float height = 2.5f;           // metres above the target's origin
    float angle = 10;              // degrees the camera looks down, [-89, 89]
    float heightDamping = 2;       // 1/s, >= 0
    float rotationDamping = 3;     // 1/s, >= 0
    float lookReturnDelay = 1.5f;  // game seconds after the last look before the view swings back, >= 0
    float lookReturnRate = 2;      // 1/s, >= 0
    float lookPitchLimit = 30;     // degrees either way from `angle`, [0, 60]

    // Turns the view round the target: `yaw` degrees to the right, `pitch` degrees up.
    void Look(float yaw, float pitch);
    float lookYaw() const { return lookYaw_; }      // degrees, right positive, (-180, 180]
    float lookPitch() const { return lookPitch_; }  // degrees, up positive

    // Puts the camera in place at the next LateUpdate with no easing.
    void Snap() { snap_ = true; }
    void SetTarget(GameObject* newTarget) {
        target = newTarget;
        snap_ = true;
    }

    // A new ride starts looking ahead.
    void OnEnable() override {
        snap_ = true;
        lookYaw_ = lookPitch_ = 0;
    }
    void LateUpdate() override;

private:
    bool snap_ = true;
    float yaw_ = 0;     // degrees
    float height_ = 0;  // world metres
    float lookYaw_ = 0, lookPitch_ = 0;
    float sinceLook_ = 0;  // game seconds
};

}  // namespace rw
