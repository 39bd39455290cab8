#pragma once
// Spins its object about the vertical axis at 100 degrees per second of game time. The Euler angles
// it starts with are kept and only the yaw grows (never wrapped), so tilt and roll stay as they were.
#include "engine/core/GameObject.h"

namespace rw {

class Rotate : public Component {
    RW_COMPONENT(Rotate)
public:
    static constexpr float kDegreesPerSecond = 100;

    void Start() override;
    void Update() override;

private:
    Vector3 angle;  // degrees
};

}  // namespace rw
