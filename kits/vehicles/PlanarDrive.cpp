/*
 * Stateless ground-plane maths: heading, the speed to continue from, and yaw.
 */
#include "kits/vehicles/PlanarDrive.h"

#include <cmath>

namespace rw {

Vector3 PlanarDrive::Heading(const Transform& t) {
    Vector3 f = t.forward();
    f.y = 0;
    Vector3 n = f.normalized();
    return n.sqrMagnitude() > 0 ? n : Vector3::forward();
}

float PlanarDrive::ForwardSpeed(Vector3 velocity, Vector3 heading, float lastSet) {
    float measured = Vector3::Dot(velocity, heading);
    float lost = std::fabs(lastSet) - std::fabs(measured);
    bool sameWay = measured * lastSet >= 0;
    // With 10 last set, a measured 9.95 returns 10, while 9.4 has lost 0.6 and is returned as
    // measured. A gain in speed or a change of direction also returns the measurement.
    return sameWay && lost >= 0 && lost <= kSlideLoss ? lastSet : measured;
}

void PlanarDrive::Turn(Transform& t, float steer, float speed, float maxTurnRate, float fullSpeed, float dt) {
    // A fullSpeed of 0 means full steering at any speed and avoids dividing by zero.
    float grip = fullSpeed > 0 ? Mathf::Clamp01(std::fabs(speed) / fullSpeed) : 1.0f;
    float rate = Mathf::Clamp(steer, -1, 1) * maxTurnRate * grip * (speed < 0 ? -1.0f : 1.0f);
    if (rate != 0) t.Rotate(Vector3::up(), rate * dt, Space::World);
}

}  // namespace rw
