/*
 * Turns the look input into view angles and a flight step each frame; the rotation is rebuilt from
 * yaw and pitch, so roll stays 0.
 */
#include "app/window/FreeCamera.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace rw {

void FreeCamera::Start() {
    Vector3 e = transform().eulerAngles();
    yaw_ = e.y;
    // Maps 350 to -10, so the clamp in Update does not throw the view to 85.
    pitch_ = e.x > 180 ? e.x - 360 : e.x;
}

void FreeCamera::Update() {
    const float dt = Time::unscaledDeltaTime();
    yaw_ += input.mouseDx * sensitivity;
    pitch_ = std::clamp(pitch_ + input.mouseDy * sensitivity, -85.0f, 85.0f);
    transform().SetRotation(Quaternion::Euler(pitch_, yaw_, 0));
    Vector3 move;
    if (input.forward) move += transform().forward();
    if (input.back) move -= transform().forward();
    if (input.right) move += transform().right();
    if (input.left) move -= transform().right();
    if (input.up) move += Vector3::up();
    if (input.down) move -= Vector3::up();
    // Normalising keeps diagonal flight as fast as straight; opposite keys cancel to zero and skip
    // the move.
    if (move.sqrMagnitude() > 0) transform().Translate(move.normalized() * speed * (input.fast ? 4.0f : 1.0f) * dt, Space::World);
}

}  // namespace rw
