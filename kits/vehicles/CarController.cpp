/*
 * Turns pedals and steering into a body velocity each fixed step. The measured forward speed goes
 * through one of three branches (throttle, brake or rolling), is clamped and stored in speed_, and
 * is applied along the heading left by the turn.
 */
#include "kits/vehicles/CarController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicles/PlanarDrive.h"

namespace rw {

namespace {

// Below this a held brake counts as "stopped" and starts reversing.
constexpr float kStandstill = 0.2f;

}  // namespace

void CarController::FixedUpdate() {
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    if (!body || !body->isActiveAndEnabled() || body->isKinematic()) {
        speed_ = 0;
        return;
    }
    const float dt = Time::deltaTime();
    Vector3 velocity = body->velocity();
    float s = PlanarDrive::ForwardSpeed(velocity, PlanarDrive::Heading(transform()), speed_);

    float throttle = engineRunning_ ? Mathf::Clamp01(throttleInput) : 0.0f;
    float brake = Mathf::Clamp01(brakeInput);
    // Throttle wins when both pedals are held. At -4 m/s, full throttle over a 0.02 s step gives
    // -4 + 14 * 0.02 = -3.72.
    if (throttle > 0) {
        // Throttle against a reverse roll brakes first, as the brake pedal would.
        float rate = s < 0 ? brakeDeceleration : acceleration;
        s = Mathf::MoveTowards(s, maxSpeed, throttle * rate * dt);
    } else if (brake > 0) {
        // With the engine on, braking slows the car to 0.2 m/s and then drives it backwards; with
        // it off, the speed settles at 0.
        if (engineRunning_ && s <= kStandstill) s = Mathf::MoveTowards(s, -maxReverseSpeed, brake * acceleration * dt);
        else
            s = Mathf::MoveTowards(s, 0, brake * brakeDeceleration * dt);
    } else {
        s = Mathf::MoveTowards(s, 0, rollingDeceleration * dt);
    }
    s = Mathf::Clamp(s, -maxReverseSpeed, maxSpeed);
    speed_ = s;

    PlanarDrive::Turn(transform(), steerInput, s, maxTurnRate, steerFullSpeed, dt);
    body->SetVelocity(PlanarDrive::Heading(transform()) * s + Vector3::up() * velocity.y);
}

}  // namespace rw
