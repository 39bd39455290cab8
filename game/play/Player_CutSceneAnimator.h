#pragma once
// On the player's cut-scene figure: each time the figure is switched on, sets the trigger named
// after `ConditionPlay` on the figure's own Animator, so the figure enters the scene already moving.
// No Animator on the object: nothing.
#include "engine/core/GameObject.h"
#include "game/play/AnimationPlay.h"

namespace rw {

class Player_CutSceneAnimator : public Component {
    RW_COMPONENT(Player_CutSceneAnimator)
public:
    AnimationPlay ConditionPlay = AnimationPlay::Idle;

    void OnEnable() override;
};

}  // namespace rw
