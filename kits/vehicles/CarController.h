#pragma once
// An arcade car on its object's dynamic Rigidbody (give it freezeRotation, so contacts never roll it
// over). Every fixed step it reads the forward speed the physics left it (a wall stops it; the small
// loss a body sliding on the ground suffers is ignored, as wheels would roll), applies throttle, brake
// and rolling resistance, turns by the steering, and sets the body's velocity along its new heading;
// sideways velocity is dropped (full grip) and vertical velocity is the physics' own, so gravity and
// ground contacts still hold it. Steering turns the car only while it moves, more
// the faster it goes up to `steerFullSpeed`.
//
// With the engine off, throttle is ignored and the car rolls to a stop (brakes still work), then stays
// there. A kinematic or missing body is left alone. Inputs are set by the game each frame.
// Units: metres, seconds of game time, degrees.
#include "engine/core/GameObject.h"

namespace rw {

class CarController : public Component {
    RW_COMPONENT(CarController)
public:
    float throttleInput = 0;  // [0, 1]
    float brakeInput = 0;     // [0, 1]; held at a standstill with the engine on, it reverses
    float steerInput = 0;     // [-1, 1], positive turns right

    float maxSpeed = 20;              // m/s forward
    float maxReverseSpeed = 4;        // m/s backward
    float acceleration = 6;           // m/s^2 at full throttle
    float brakeDeceleration = 14;     // m/s^2 at full brake
    float rollingDeceleration = 1.5f; // m/s^2 with neither pedal, or the engine off
    float maxTurnRate = 50;           // degrees per second at full steer, from steerFullSpeed up
    float steerFullSpeed = 6;         // m/s

    void StartEngine() { engineRunning_ = true; }
    void StopEngine() { engineRunning_ = false; }
    bool engineRunning() const { return engineRunning_; }
    // Signed speed along the car's heading at the last fixed step, m/s (negative: reversing).
    float speed() const { return speed_; }

    void FixedUpdate() override;

private:
    bool engineRunning_ = true;
    float speed_ = 0;
};

}  // namespace rw
