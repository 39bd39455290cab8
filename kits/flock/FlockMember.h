#pragma once
// One bird of a flock. It flies with its flock until a landing spot catches it, then flies to the
// spot, sits, and takes off again when released. Removing this component takes the bird out of its
// flock for good (a shot bird falls on its own).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rw {

class FlockController;
class LandingSpot;

class FlockMember : public Component {
    RW_COMPONENT(FlockMember)
public:
    enum class State { Flying, Approaching, Landed, TakingOff };

    State state() const { return state_; }
    bool isFlying() const { return state_ == State::Flying; }
    LandingSpot* spot() const { return spot_.get(); }
    FlockController* flock() const { return flock_.get(); }
    // Velocity in the flock's local space, metres per second.
    Vector3 velocity() const { return velocity_; }

    // Sent by a landing spot: fly to it and sit.
    void LandOn(LandingSpot* spot);
    // Sent by the spot on release: climb away and rejoin the flock.
    void TakeOff();

    void Awake() override;
    void OnDestroy() override;

private:
    friend class FlockController;
    friend class LandingSpot;
    Handle<FlockController> flock_;
    Handle<LandingSpot> spot_;
    State state_ = State::Flying;
    Vector3 position_, velocity_;  // flock-local
    Vector3 wanderTarget_;
    float stateTime_ = 0;
    int index_ = -1;  // slot in the flock's member list
};

}  // namespace rw
