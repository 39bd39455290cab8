/*
 * Adds to a stored yaw and writes all three angles, so rotation set elsewhere is overwritten.
 */
#include "game/util/Rotate.h"

#include "engine/core/Time.h"

namespace rw {

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    angle.y += kDegreesPerSecond * Time::deltaTime();
    transform().SetEulerAngles(angle);
}

}  // namespace rw
