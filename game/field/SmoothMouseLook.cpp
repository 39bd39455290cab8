/*
 * Keeps yaw and pitch as two plain angles and rebuilds the camera's rotation from them while the
 * game runs. Start finds the player's input and fixes the base rotation; Update adds the look
 * input, limits the angles and writes base * yaw * pitch to the transform. Recoil is held apart
 * from the angles and added as the rotation is built. AimAt replaces the base and both angles
 * together, so later updates go on from the new direction.
 */
#include "game/field/SmoothMouseLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/Camera.h"
#include "game/play/GameManager.h"
#include "kits/fps/FpsCameraControl.h"

namespace rw {

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    // fmod keeps the sign: 370 becomes 10 and -370 becomes -10. With yaw limits of -360 and 360
    // the clamp therefore never stops a turn, it just wraps.
    return Mathf::Clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::playerRotation(const Transform& Pos) {
    Vector3 e = Pos.eulerAngles();
    originalRotation = Quaternion::Euler(e.x, e.y, 0);
}

void SmoothMouseLook::Start() {
    if (Camera* cam = Camera::main())
        if (auto* control = cam->gameObject()->GetComponent<FpsCameraControl>()) playerObj = control->playerObj;
    if (GameObject* p = playerObj.get()) {
        InputComponent = p->GetComponent<FpsInput>();
        player_ = p->GetComponent<FpsPlayer>();
    }
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
    myTransform = &transform();
    // The level's start marker (the current level's playerPos); without a level, the camera's own.
    const GameManager* gm = GameManager::Instance.get();
    if (const GameObject* marker = gm ? gm->CurrentLevel.playerPos.get() : nullptr) playerRotation(marker->transform());
    else
        originalRotation = transform().rotation();
    sensitivityAmt = sensitivity;
}

void SmoothMouseLook::Update() {
    float scale = Time::timeScale(), smooth = Time::smoothDeltaTime();
    // A stopped game leaves the view as it is; a scale of 0 would also be divided by in the
    // smoothing below.
    if (scale <= 0 || smooth <= 0) return;
    FpsInput* in = InputComponent.get();
    float lookX = in ? in->lookX : 0, lookY = in ? in->lookY : 0;

    float before = rotationX;
    if (!dzAiming) {
        rotationX += lookX * sensitivityAmt * scale;
        float dy = lookY * sensitivityAmt * scale;
        rotationY += invertVerticalLook ? -dy : dy;
    }
    // Near a limit the pending recoil becomes aim, so the kick is not lost against the clamp.
    if (maximumY - lookY * sensitivityAmt * scale < recoilY) {
        rotationY += recoilY;
        recoilY = 0;
    }
    if (maximumX - lookX * sensitivityAmt * scale < recoilX) {
        rotationX += recoilX;
        recoilX = 0;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits move by the recoil so that aim and recoil together stay in range: with recoilY 5
    // and a maximum of 85, rotationY stops at 80.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
    xQuaternion = Quaternion::AngleAxis(rotationX + recoilX, Vector3::up());
    yQuaternion = Quaternion::AngleAxis(rotationY + recoilY, -Vector3::right());
    // The shortest way round, so a wrap does not show as a jump: from 359 to 362, wrapped to 2, is
    // 3 degrees and not -357.
    horizontalDelta = Mathf::DeltaAngle(before, rotationX);
    if (thirdPerson || !myTransform) return;

    // Yaw comes before pitch, so the pitch tilts about the right axis already turned by the yaw.
    Quaternion target = originalRotation * xQuaternion * yQuaternion;
    // Within 0.1 s of playerMovedTime the view jumps straight to the target. Otherwise it goes
    // part of the way: at scale 1 and a frame of 1/60 s the share is smoothSpeed itself, 0.35.
    Quaternion now = Time::time() > playerMovedTime + 0.1f
                         ? Quaternion::Slerp(myTransform->rotation(), target, smoothSpeed * smooth * 60 / scale)
                         : target;
    Vector3 e = now.eulerAngles();
    // Blending two rotations can bring in roll, so only pitch and yaw are kept.
    myTransform->SetRotation(Quaternion::Euler(e.x, e.y, 0));
}

void SmoothMouseLook::AimAt(Vector3 worldPoint) {
    Vector3 d = (worldPoint - transform().position()).normalized();
    // A point at the camera's own position gives no direction, and the view stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    // With no base rotation the two angles are world angles: a direction of equal x and z with y 0
    // gives yaw 45 and pitch 0.
    originalRotation = Quaternion::identity();
    recoilX = recoilY = 0;
    rotationX = std::atan2(d.x, d.z) * kRad2Deg;
    rotationY = Mathf::Clamp(std::asin(Mathf::Clamp(d.y, -1, 1)) * kRad2Deg, minimumY, maximumY);
    // Snap now and for the next moment, as after a teleport.
    playerMovedTime = Time::time();
    transform().SetRotation(Quaternion::AngleAxis(rotationX, Vector3::up()) *
                            Quaternion::AngleAxis(rotationY, -Vector3::right()));
}

void SmoothMouseLook::RemapReferences(const CloneMap& map) {
    InputComponent = map.Remap(InputComponent);
    playerObj = map.Remap(playerObj);
    player_ = map.Remap(player_);
}

}  // namespace rw
