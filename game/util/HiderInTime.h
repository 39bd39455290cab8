#pragma once
// Hides a character's weapon for a while, driven by an animation state hook. Works on the
// WeaponHide rule and the MeshRenderer of its own object.
//   hide(t): logs "hide"; t seconds of game time later, clears the rule's `turned` and hides the mesh.
//            Several pending hides each run. A hide pending when the object is switched off is dropped.
//   restore(): sets `turned` again so the rule takes over on its next frame. It does not cancel a
//            pending hide, which still switches the rule off when it comes due.
#include "engine/core/GameObject.h"

namespace rw {

class HiderInTime : public Component {
    RW_COMPONENT(HiderInTime)
public:
    void hide(float t);
    void restore();

private:
    Routine hideAfter(float t);
};

}  // namespace rw
