#pragma once
// A state hook that hides a character's weapon for the length of an animation state. On entering the
// state it finds the active object named `meshName` and has its HiderInTime hide the mesh `t` seconds
// (game time) later; on leaving it has the HiderInTime hand visibility back to the weapon rule. A
// restore does not cancel a pending hide, so a state left before `t` still ends with the mesh hidden
// until such a state is left again. No such object, or no HiderInTime on it: logged, nothing else.
#include <string>
#include <utility>

#include "engine/anim/StateHook.h"

namespace rw {

class HidingMachineBehaviour : public StateHook {
    RW_STATE_HOOK(HidingMachineBehaviour)
public:
    // `t`: seconds of game time before hiding, >= 0. `meshName`: name of the object to hide.
    HidingMachineBehaviour(float t, std::string meshName) : t(t), meshName(std::move(meshName)) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) override;

private:
    float t = 0;
    std::string meshName;
};

}  // namespace rw
