#pragma once
// On the cut-scene camera: when it starts (once, before its first update), sets the trigger named
// after `ConditionPlay` ("CutScene1" to "CutScene9") on the camera's own Animator, which picks the
// camera move of that cut-scene. No Animator on the object: nothing.
#include <string_view>

#include "engine/core/GameObject.h"

namespace rw {

enum class Camera_AnimationPlay {
    CutScene1 = 0, CutScene2 = 1, CutScene3 = 2, CutScene4 = 3, CutScene5 = 4,
    CutScene6 = 5, CutScene7 = 6, CutScene8 = 7, CutScene9 = 8,
};

// The trigger name of a move; empty for a value outside the enumeration.
std::string_view TriggerName(Camera_AnimationPlay move);

class Camera_CutSceneAnimator : public Component {
    RW_COMPONENT(Camera_CutSceneAnimator)
public:
    Camera_AnimationPlay ConditionPlay = Camera_AnimationPlay::CutScene1;

    void Start() override;
};

}  // namespace rw
