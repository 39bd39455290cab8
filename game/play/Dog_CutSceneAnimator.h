#pragma once
// On the dog's cut-scene figure: each time the figure is switched on, sets the trigger named after
// `ConditionPlay` on the figure's own Animator. No Animator on the object: nothing.
#include <string_view>

#include "engine/core/GameObject.h"

namespace rw {

enum class Dog_AnimationPlay { Idle = 0, Walk = 1, Sit = 2, Run = 3, CircleRun = 4, Swim = 5 };

// The trigger name of a move; empty for a value outside the enumeration.
std::string_view TriggerName(Dog_AnimationPlay move);

class Dog_CutSceneAnimator : public Component {
    RW_COMPONENT(Dog_CutSceneAnimator)
public:
    Dog_AnimationPlay ConditionPlay = Dog_AnimationPlay::Idle;

    void OnEnable() override;
};

}  // namespace rw
