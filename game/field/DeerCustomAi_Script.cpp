/*
 * Drives a deer through a small state machine, one step per frame in Update, with Destination as
 * the shared target: Idle sends the agent off, Runing and Walking watch the distance left. Scare
 * and the routine it starts don't steer the agent themselves; they swap Destination and fall back
 * to Idle, and a later Update sets off. Aiming and both deaths stop the routines, since a pending
 * return would put the state back to Idle.
 */
#include "game/field/DeerCustomAi_Script.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/play/GameManager.h"
#include "kits/outline/Outline.h"

namespace rw {

void DeerCustomAi_Script::Start() {
    agent = gameObject()->GetComponent<NavMeshAgent>();
    animator = gameObject()->GetComponent<Animator>();
    Initial_Pos = transform().position();
    // Init_Destination is copied here, so a later change to it takes effect only when a scare's
    // return trip reads it again.
    Destination = Init_Destination;
}

void DeerCustomAi_Script::ChangeState(Ai_State state) {
    Current_State = state;
    if (Animator* a = animator.get()) a->SetTrigger(Ai_StateName(state));
}

void DeerCustomAi_Script::Update() {
    if (Current_State == Ai_State::Dead) return;
    if (Scared) {
        Scared = false;
        Scare();
        return;
    }
    NavMeshAgent* a = agent.get();
    switch (Current_State) {
        case Ai_State::Idle:
            if (a) {
                a->SetDestination(Destination);
                a->SetSpeed(RunningSpeed);
                a->SetIsStopped(false);
            }
            ChangeState(Ai_State::Runing);
            break;
        case Ai_State::Runing:
            // From 25 m out the deer runs until less than 10 m remain, then walks until less than
            // 0.1 m. A destination 6 m away gives a single frame of Runing before Walking. Without
            // an agent the state stays Runing.
            if (a && Vector3::Distance(a->destination(), transform().position()) < kWalkWithin) {
                a->SetSpeed(WalkingSpeed);
                ChangeState(Ai_State::Walking);
            }
            break;
        case Ai_State::Walking:
            if (a && Vector3::Distance(a->destination(), transform().position()) < kArriveWithin) {
                a->Stop();
                ChangeState(Ai_State::Drinking);
            }
            break;
        case Ai_State::Drinking:
        case Ai_State::Aimed:
        case Ai_State::Dispersed:
        case Ai_State::Dead: break;
    }
}

// The flight uses the same states as the trip to the water, so a deer that gets back to
// Initial_Pos before the delay ends goes into Drinking there.
void DeerCustomAi_Script::Scare() {
    if (Current_State == Ai_State::Dead) return;
    StartRoutine(MoveBackToDestination(ComingBackForWaterDelay));
    // Straight to Idle, no trigger: the next frame's Idle rule sets off toward the new destination.
    Current_State = Ai_State::Idle;
    Destination = Initial_Pos;
}

Routine DeerCustomAi_Script::MoveBackToDestination(float delay) {
    co_await WaitForSeconds(delay);
    Current_State = Ai_State::Idle;
    Destination = Init_Destination;
}

void DeerCustomAi_Script::aimed() {
    ChangeState(Ai_State::Aimed);
    if (NavMeshAgent* a = agent.get()) a->Stop();
    StopAllRoutines();
}

void DeerCustomAi_Script::beginDeath() {
    StopAllRoutines();
    if (auto* outline = gameObject()->GetComponent<Outline>()) outline->SetEnabled(false);
    if (auto* body = gameObject()->GetComponent<CapsuleCollider>()) {
        // Out of the world at once, so the other pellets of this very shot pass through.
        body->SetEnabled(false);
        GameObject::Destroy(body);
    }
}

void DeerCustomAi_Script::RoutineDead() {
    beginDeath();
    ChangeState(Ai_State::Dead);
    if (NavMeshAgent* a = agent.get()) a->Stop();
    GameObject::Destroy(gameObject(), kRemoveAfterKill);
    // Destroy is delayed by kRemoveAfterKill, so the object handed to the level controller still
    // exists here. The deer leaves the list before the kill is counted.
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->RemoveEnemyFroList(gameObject(), Initial_Pos, Init_Destination);
        gm->EnemyKilled();
    }
}

void DeerCustomAi_Script::dead() {
    beginDeath();
    GameManager* gm = GameManager::Instance.get();
    // The kill camera counts the kill when its shot ends.
    if (gm) gm->ActiveLookCamera(transform());
    ChangeState(Ai_State::Dead);
    if (NavMeshAgent* a = agent.get()) a->Stop();
    GameObject::Destroy(gameObject(), kRemoveAfterShot);
    if (gm) gm->RemoveEnemyFroList(gameObject(), Initial_Pos, Init_Destination);
}

void DeerCustomAi_Script::OnDisable() { StopAllRoutines(); }

}  // namespace rw
