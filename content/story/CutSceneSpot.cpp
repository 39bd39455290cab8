#include "content/story/CutSceneSpot.h"

#include <cmath>

namespace rw {

void CutSceneSpot::OnEnable() {
    if (!anchor) return;
    const Transform& a = anchor->transform();
    Vector3 forward = a.forward();
    forward.y = 0;
    // Looking straight up or down leaves no heading: keep facing the way the scene was built.
    const float yaw = forward.sqrMagnitude() > 1e-6f ? std::atan2(forward.x, forward.z) * kRad2Deg
                                                     : transform().rotation().eulerAngles().y;
    transform().SetPositionAndRotation(a.position(), Quaternion::AngleAxis(yaw, Vector3::up()));
}

}  // namespace rw
