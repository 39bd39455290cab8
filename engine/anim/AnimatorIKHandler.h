#pragma once
// Implemented by a component (next to its Component base) on the same object as an Animator that
// wants to place hand goals. The Animator calls it on every animation IK pass, once per frame after
// the state machine has stepped, with the goals cleared to weight 0.
namespace rw {

class Animator;

class AnimatorIKHandler {
public:
    virtual ~AnimatorIKHandler() = default;
    virtual void OnAnimatorIK(Animator& animator, int layerIndex) = 0;
};

}  // namespace rw
