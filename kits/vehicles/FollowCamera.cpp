/*
 * Places a chase camera from two eased values, yaw_ and height_, which persist between frames; the
 * distance behind the target is applied in full each time.
 */
#include "kits/vehicles/FollowCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "kits/vehicles/PlanarDrive.h"

namespace rw {

namespace {

// Share of the gap closed in dt at `rate` per second, the same whatever the frame length.
float Ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

}  // namespace

void FollowCamera::LateUpdate() {
    GameObject* g = target.get();
    if (!g) return;
    const Transform& t = g->transform();
    Vector3 heading = PlanarDrive::Heading(t);
    float wantedYaw = std::atan2(heading.x, heading.z) * kRad2Deg;
    float wantedHeight = t.position().y + height;
    if (snap_) {
        yaw_ = wantedYaw;
        height_ = wantedHeight;
        snap_ = false;
    } else {
        float dt = Time::deltaTime();
        // LerpAngle takes the short way round across the 360 degree wrap. At rate 3 and dt 0.1,
        // about 26% of the gap closes.
        yaw_ = Mathf::LerpAngle(yaw_, wantedYaw, Ease(rotationDamping, dt));
        height_ = Mathf::Lerp(height_, wantedHeight, Ease(heightDamping, dt));
    }
    // The offset uses the eased yaw, so the camera swings round behind a turning vehicle.
    Quaternion turn = Quaternion::Euler(0, yaw_, 0);
    Vector3 p = t.position() - turn * Vector3::forward() * distance;
    p.y = height_;
    transform().SetPositionAndRotation(p, Quaternion::Euler(Mathf::Clamp(angle, -89, 89), yaw_, 0));
}

}  // namespace rw
