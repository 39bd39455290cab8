#pragma once
// Internal to kits/vehicles: the ground-plane steering both controllers share.
#include "engine/core/Transform.h"

namespace rw {

class PlanarDrive {
public:
    // The transform's forward flattened onto the ground plane, unit length (+Z if it points straight
    // up or down).
    static Vector3 Heading(const Transform& t);
    // The forward speed to drive on from, m/s. The body's own forward speed is taken, so a wall or a
    // push counts; but a loss of up to kSlideLoss in one step is the ground's sliding friction on a
    // body that, having wheels, would not slide, and the speed last set is kept instead.
    static constexpr float kSlideLoss = 0.5f;  // m/s per fixed step; Bullet's friction takes ~0.05
    static float ForwardSpeed(Vector3 velocity, Vector3 heading, float lastSet);
    // Yaws `t` about world up by steer [-1, 1] x maxTurnRate (degrees/s), scaled down below
    // fullSpeed (m/s) and mirrored when `speed` is negative, as a reversing car turns; dt seconds.
    static void Turn(Transform& t, float steer, float speed, float maxTurnRate, float fullSpeed, float dt);
};

}  // namespace rw
