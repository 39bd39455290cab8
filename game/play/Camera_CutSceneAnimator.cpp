/*
 * Fires one animator trigger at Start, using the enumeration value as an index into a name table,
 * so the table must keep the enumerators' order.
 */
#include "game/play/Camera_CutSceneAnimator.h"

#include "engine/anim/Animator.h"

namespace rw {

std::string_view TriggerName(Camera_AnimationPlay move) {
    static constexpr std::string_view kNames[] = {"CutScene1", "CutScene2", "CutScene3", "CutScene4", "CutScene5",
                                                  "CutScene6", "CutScene7", "CutScene8", "CutScene9"};
    const int i = static_cast<int>(move);
    // Value 8 gives "CutScene9"; 9 or -1 gives the empty view.
    return i >= 0 && i < 9 ? kNames[i] : std::string_view{};
}

void Camera_CutSceneAnimator::Start() {
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger(TriggerName(ConditionPlay));
}

}  // namespace rw
