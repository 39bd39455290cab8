#include "content/landscape/MenuCameraDrift.h"

#include <cmath>

#include "engine/core/Time.h"

namespace rw {

Vector3 MenuCameraDrift::PositionAt(float t) const {
    Vector3 forward = lookAt - origin;
    forward.y = 0;
    forward = forward.sqrMagnitude() > 0 ? forward.normalized() : Vector3::forward();
    const Vector3 right = Vector3::Cross(Vector3::up(), forward).normalized();
    const float phase = 2.0f * kPi * t / period;
    // Sideways and forward on a slow figure of eight, height on a gentler beat, so it never looks
    // like a pendulum.
    return origin + right * (sway.x * std::sin(phase)) + Vector3::up() * (sway.y * std::sin(phase * 0.5f)) +
           forward * (sway.z * std::sin(phase * 2.0f));
}

void MenuCameraDrift::LateUpdate() {
    transform().SetPosition(PositionAt(Time::time()));
    transform().LookAt(lookAt);
}

}  // namespace rw
