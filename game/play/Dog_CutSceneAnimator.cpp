/*
 * Turns a move into the name of an Animator trigger and sets it each time the component is
 * enabled.
 */
#include "game/play/Dog_CutSceneAnimator.h"

#include "engine/anim/Animator.h"

namespace rw {

std::string_view TriggerName(Dog_AnimationPlay move) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points out a
    // new move without a name.
    switch (move) {
        case Dog_AnimationPlay::Idle: return "Idle";
        case Dog_AnimationPlay::Walk: return "Walk";
        case Dog_AnimationPlay::Sit: return "Sit";
        case Dog_AnimationPlay::Run: return "Run";
        case Dog_AnimationPlay::CircleRun: return "CircleRun";
        case Dog_AnimationPlay::Swim: return "Swim";
    }
    return {};
}

void Dog_CutSceneAnimator::OnEnable() {
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger(TriggerName(ConditionPlay));
}

}  // namespace rw
