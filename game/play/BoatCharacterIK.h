#pragma once
// On the rider figure of a boat or jet ski (beside its Animator): on every IK pass, each hand whose
// marker is set goes to that marker's world position with full weight, so the rider holds the bars.
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class BoatCharacterIK : public Component, public AnimatorIKHandler {
    RW_COMPONENT(BoatCharacterIK)
public:
    Handle<GameObject> LeftHandPos;   // optional
    Handle<GameObject> RightHandPos;  // optional

    void OnAnimatorIK(Animator& animator, int layerIndex) override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rw
