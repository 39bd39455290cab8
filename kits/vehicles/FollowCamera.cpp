#include "kits/vehicles/FollowCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "kits/vehicles/PlanarDrive.h"

namespace rw {

namespace {

// Share of the gap closed in dt at `rate` per second, the same whatever the frame length.
float Ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

}  // namespace

void FollowCamera::Look(float yaw, float pitch) {
    if (yaw == 0 && pitch == 0) return;
    lookYaw_ = Mathf::DeltaAngle(0, lookYaw_ + yaw);
    const float limit = Mathf::Clamp(lookPitchLimit, 0, 60);
    lookPitch_ = Mathf::Clamp(lookPitch_ + pitch, -limit, limit);
    sinceLook_ = 0;
}

void FollowCamera::LateUpdate() {
    GameObject* g = target.get();
    if (!g) return;
    const float dt = Time::deltaTime();
    sinceLook_ += dt;
    if (sinceLook_ > lookReturnDelay) {
        const float k = Ease(lookReturnRate, dt);
        lookYaw_ = Mathf::LerpAngle(lookYaw_, 0, k);
        lookPitch_ = Mathf::Lerp(lookPitch_, 0, k);
    }
    const Transform& t = g->transform();
    Vector3 heading = PlanarDrive::Heading(t);
    float wantedYaw = std::atan2(heading.x, heading.z) * kRad2Deg;
    float wantedHeight = t.position().y + height;
    if (snap_) {
        yaw_ = wantedYaw;
        height_ = wantedHeight;
        snap_ = false;
    } else {
        yaw_ = Mathf::LerpAngle(yaw_, wantedYaw, Ease(rotationDamping, dt));
        height_ = Mathf::Lerp(height_, wantedHeight, Ease(heightDamping, dt));
    }
    const float viewYaw = yaw_ + lookYaw_;
    const float tilt = Mathf::Clamp(angle - lookPitch_, -89, 89);
    Quaternion turn = Quaternion::Euler(0, viewYaw, 0);
    Vector3 p = t.position() - turn * Vector3::forward() * distance;
    // A look up or down tilts the camera where it is, so it never dips under the ground behind.
    p.y = height_;
    transform().SetPositionAndRotation(p, Quaternion::Euler(tilt, viewYaw, 0));
}

}  // namespace rw
