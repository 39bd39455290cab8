#pragma once
// The player's look: turns the camera by the look input into yaw and pitch (degrees) with limits,
// weapon recoil and smoothing, on top of a base rotation that faces the level's start direction
// (the level controller's current playerPos, taken at Start).
// Lives on the player camera, beside the kit's FpsCameraControl.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsLook.h"
#include "kits/fps/FpsPlayer.h"

namespace rw {

class SmoothMouseLook : public FpsLook {
    RW_COMPONENT(SmoothMouseLook)

public:
    float minimumY = -85, maximumY = 85;  // pitch limits, degrees
    float rotationX = 0, rotationY = 0;   // accumulated yaw and pitch, degrees
    Quaternion xQuaternion, yQuaternion;
    float inputY = 0;           // pitch with recoil, degrees
    float horizontalDelta = 0;  // yaw change this frame, degrees
    float smoothSpeed = 0.35f;  // share of the way to the aim taken per 1/60 s, (0, 1]
    Quaternion originalRotation;
    Transform* myTransform = nullptr;  // this camera's own transform, taken at start
    bool invertVerticalLook = false;
    bool thirdPerson = false;
    bool tpIdleCamRotate = false;

    // Base rotation = (pitch of Pos, yaw of Pos, no roll).
    void playerRotation(const Transform& Pos);
    // Remainder of angle / 360 (sign of angle kept), clamped to [min, max]. Degrees.
    static float ClampAngle(float angle, float min, float max);

    void AimAt(Vector3 worldPoint) override;
    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    float minimumX = -360, maximumX = 360;
    Handle<FpsInput> InputComponent;
    Handle<GameObject> playerObj;
    Handle<FpsPlayer> player_;
};

}  // namespace rw
