#include "game/play/Player_CutSceneAnimator.h"


#include "engine/anim/Animator.h"

namespace rw {

void Player_CutSceneAnimator::OnEnable() {
    // Set before the Animator's own enable or after it, the trigger is kept for its next step.
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger(TriggerName(ConditionPlay));
}

}  // namespace rw
