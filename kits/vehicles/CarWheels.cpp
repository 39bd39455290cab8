/*
 * Turns the car's speed into a roll angle and its steering input into an eased angle, both kept
 * between frames, and writes them to the wheels.
 */
#include "kits/vehicles/CarWheels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace rw {

void CarWheels::LateUpdate() {
    CarController* c = car ? car.get() : gameObject()->GetComponent<CarController>();
    if (!c || radius <= 0) return;
    roll_ = std::fmod(roll_ + c->speed() * Time::deltaTime() / radius * kRad2Deg, 360.0f);
    // fmod keeps the sign when reversing, so -10 becomes 350.
    if (roll_ < 0) roll_ += 360;
    // Steering eases toward the input, as hands turn a wheel.
    const float target = std::clamp(c->steerInput, -1.0f, 1.0f) * maxSteerAngle;
    // Capped at 1 so a long frame lands on the target without overshooting.
    steer_ += (target - steer_) * std::min(1.0f, Time::deltaTime() * 10);
    const Quaternion rolled = Quaternion::AngleAxis(roll_, Vector3::right());
    for (auto& w : rear)
        if (GameObject* g = w.get()) g->transform().SetLocalRotation(rolled);
    // Roll applies first, then steering swings the rolled wheel about the upright axis.
    const Quaternion steered = Quaternion::AngleAxis(steer_, Vector3::up()) * rolled;
    for (auto& w : front)
        if (GameObject* g = w.get()) g->transform().SetLocalRotation(steered);
}

}  // namespace rw
