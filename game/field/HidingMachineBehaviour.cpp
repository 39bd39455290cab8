/*
 * Looks the object up by name on every enter and exit instead of keeping a pointer, so a weapon
 * replaced between the two is still found. The exit undoes the hiding through whichever
 * HiderInTime carries the name at that moment.
 */
#include "game/field/HidingMachineBehaviour.h"

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/util/HiderInTime.h"

namespace rw {

namespace {

HiderInTime* hiderNamed(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    HiderInTime* hider = g ? g->GetComponent<HiderInTime>() : nullptr;
    // Covers both failures, no object and no component; callers just skip on null.
    if (!hider) Log::Warning("HidingMachineBehaviour: no active \"" + name + "\" with a HiderInTime");
    return hider;
}

}  // namespace

void HidingMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo& state, int) {
    Log::Trace("HidingMachineBehaviour: " + state.name + " entered, hiding " + meshName);
    if (HiderInTime* hider = hiderNamed(meshName)) hider->hide(t);
}

void HidingMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo& state, int) {
    Log::Trace("HidingMachineBehaviour: " + state.name + " left, restoring " + meshName);
    if (HiderInTime* hider = hiderNamed(meshName)) hider->restore();
}

}  // namespace rw
