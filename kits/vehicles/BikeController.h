#pragma once
// A jet ski or boat on its object's dynamic Rigidbody. The hull floats: the controller turns the
// body's gravity off and springs its height to `waterLevel`; freezeRotation on the body keeps it
// level when it meets the shore. Every fixed step it reads the forward speed the physics left it,
// applies throttle (negative backs off slowly) or water drag, caps forward speed at the lower of
// `maxSpeed` and the game's `speedLimit`, turns by the steering (only while moving) and sets the
// body's velocity along its heading; sideways drift is dropped.
//
// `speedLimit` is the game's to set (e.g. 5 while the hull scrapes the shore, 100 in open water); a
// lower limit holds at once, so a boat running aground slows to a crawl in one step.
// A kinematic or missing body is left alone. Units: metres, seconds of game time, degrees.
#include "engine/core/GameObject.h"

namespace rw {

class BikeController : public Component {
    RW_COMPONENT(BikeController)
public:
    float throttleInput = 0;  // [-1, 1]; negative backs off
    float steerInput = 0;     // [-1, 1], positive turns right

    float speedLimit = 100;    // m/s, forward; set by the game, >= 0
    float waterLevel = 0;      // world height the object's origin floats at, metres
    float maxSpeed = 18;       // m/s, the hull's own top speed
    float maxReverseSpeed = 3; // m/s
    float acceleration = 5;    // m/s^2 at full throttle
    float drag = 2;            // m/s^2 with the throttle released
    float maxTurnRate = 60;    // degrees per second at full steer, from steerFullSpeed up
    float steerFullSpeed = 4;  // m/s
    float buoyancy = 4;        // 1/s: share of the height error corrected per second

    // Signed speed along the heading at the last fixed step, m/s.
    float speed() const { return speed_; }

    void OnEnable() override;
    void FixedUpdate() override;

private:
    float speed_ = 0;
};

}  // namespace rw
