#pragma once
// A deer: runs from where it appears toward its drinking place, walks the last 10 m and drinks;
// flees back to where it started when scared and heads for the water again after
// ComingBackForWaterDelay; freezes for the slow-motion shot; dies. Needs a NavMeshAgent and an
// Animator on its object (either may be missing: that part is skipped); also carries a
// CapsuleCollider (the body shots strike) and an Outline. Main thread; waits in game seconds.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/field/Ai_State.h"

namespace rw {

class Animator;
class NavMeshAgent;

class DeerCustomAi_Script : public Component {
    RW_COMPONENT(DeerCustomAi_Script)

public:
    static constexpr float kWalkWithin = 10.0f;    // metres from the destination: run -> walk
    static constexpr float kArriveWithin = 0.1f;   // metres: walk -> drink
    static constexpr float kRemoveAfterKill = 3;   // seconds, an ordinary kill
    static constexpr float kRemoveAfterShot = 7;   // seconds, the slow-motion kill

    Ai_State Current_State = Ai_State::Idle;  // scene value at start
    float RunningSpeed = 6;                   // metres per second
    float WalkingSpeed = 1.5f;                // metres per second
    float ComingBackForWaterDelay = 20;       // seconds of game time after a scare
    Vector3 Initial_Pos;                      // where it started; where it flees to
    Vector3 Destination;                      // where it is heading now
    Vector3 Init_Destination;                 // its drinking place; set before it starts
    bool Scared = false;                      // request: the next frame clears it and scares the deer

    void ChangeState(Ai_State state);
    void Scare();
    void aimed();
    void RoutineDead();
    void dead();
    Routine MoveBackToDestination(float delay);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The shared first steps of both deaths, up to the point where they part.
    void beginDeath();

    Handle<NavMeshAgent> agent;
    Handle<Animator> animator;
};

}  // namespace rw
