/*
 * Feeds the markers' current positions to the animator at each IK pass, and remaps the markers on
 * cloning so that a copied rider follows its own copies.
 */
#include "game/play/BoatCharacterIK.h"

#include "engine/anim/Animator.h"

namespace rw {

void BoatCharacterIK::OnAnimatorIK(Animator& animator, int /*layerIndex*/) {
    auto hold = [&](AvatarIKGoal hand, const Handle<GameObject>& marker) {
        // An unset marker leaves that hand's goal and weight untouched here.
        if (!marker) return;
        animator.SetIKPositionWeight(hand, 1);
        animator.SetIKPosition(hand, marker->transform().position());
    };
    hold(AvatarIKGoal::LeftHand, LeftHandPos);
    hold(AvatarIKGoal::RightHand, RightHandPos);
}

void BoatCharacterIK::RemapReferences(const CloneMap& map) {
    LeftHandPos = map.Remap(LeftHandPos);
    RightHandPos = map.Remap(RightHandPos);
}

}  // namespace rw
