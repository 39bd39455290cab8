#include "game/frontend/SelectionCameraRotation.h"

#include <cmath>

#include "engine/core/Time.h"

namespace rw {

float SelectionCameraRotation::NextSpin(float x, const Fingers& f, float speed, float deltaTime) {
    if (f.count == 1) {
        // A finger held still keeps the spin it gave.
        if (!f.moved) return x;
        return Mathf::Lerp(x, Mathf::Clamp(f.deltaX, -2, 2) * speed, deltaTime * 3);
    }
    return Mathf::Lerp(x, speed * 0.02f, deltaTime * 3);
}

void SelectionCameraRotation::Update() {
    x = NextSpin(x, fingers, cameraRotateSpeed, Time::deltaTime());
    fingers.moved = false;
    fingers.deltaX = 0;
    if (!GunRootPos) return;
    // Orbit: move about the pivot and turn by the same angle, so the camera keeps facing it. The
    // distance is held to the first one, or float rounding far from the origin would let it creep.
    Transform& t = transform();
    const Vector3 pivot = GunRootPos->transform().position();
    const Quaternion turn = Quaternion::AngleAxis(x, {0, 1, 0});
    Vector3 offset = turn * (t.position() - pivot);
    const float flat = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    if (radius_ < 0) radius_ = flat;
    if (flat > 1e-4f) {
        offset.x *= radius_ / flat;
        offset.z *= radius_ / flat;
    }
    t.SetPosition(pivot + offset);
    t.SetRotation(turn * t.rotation());
}

}  // namespace rw
