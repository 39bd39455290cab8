/*
 * Drives a floating hull by rewriting its body's velocity each fixed step. OnEnable takes gravity
 * away; FixedUpdate carries the measured forward speed through throttle, limits and steering, and
 * keeps the result in speed_ for the next step's slide check.
 */
#include "kits/vehicles/BikeController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicles/PlanarDrive.h"

namespace rw {

void BikeController::OnEnable() {
    // The water carries the hull; gravity would only fight the height spring and sink it a little.
    if (Rigidbody* body = gameObject()->GetComponent<Rigidbody>()) body->SetUseGravity(false);
}

void BikeController::FixedUpdate() {
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    if (!body || !body->isActiveAndEnabled() || body->isKinematic()) {
        speed_ = 0;
        return;
    }
    const float dt = Time::deltaTime();
    float s = PlanarDrive::ForwardSpeed(body->velocity(), PlanarDrive::Heading(transform()), speed_);
    float cap = std::max(0.0f, std::min(maxSpeed, speedLimit));
    float throttle = Mathf::Clamp(throttleInput, -1, 1);
    if (throttle > 0) s = Mathf::MoveTowards(s, cap, throttle * acceleration * dt);
    else if (throttle < 0)
        s = Mathf::MoveTowards(s, -maxReverseSpeed, -throttle * acceleration * dt);
    else
        s = Mathf::MoveTowards(s, 0, drag * dt);
    // MoveTowards alone would shed excess speed gradually; at 18 m/s with a limit of 5, this gives
    // 5 within the step.
    s = Mathf::Clamp(s, -maxReverseSpeed, cap);
    speed_ = s;

    PlanarDrive::Turn(transform(), steerInput, s, maxTurnRate, steerFullSpeed, dt);
    // Half a metre under water at buoyancy 4 gives 2 m/s upward, fading to zero at the water
    // level.
    float rise = (waterLevel - transform().position().y) * buoyancy;
    body->SetVelocity(PlanarDrive::Heading(transform()) * s + Vector3::up() * rise);
}

}  // namespace rw
