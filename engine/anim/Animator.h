#pragma once
// Plays an AnimatorController on its object: one current state (layer 0), named triggers that fire
// transitions, state hooks told on enter and exit, and hand IK goals that the renderer reads when it
// poses the figure.
//
// Stepping happens once a frame in the Animation phase (after Update and due routines), in game time,
// only while the Animator is active and enabled:
//   1. a freshly enabled animator enters its default state (enter hooks run);
//   2. otherwise the current state's time advances by Time::deltaTime();
//   3. at most one transition fires: the first in the controller's list whose trigger was set since
//      the last step, or whose exit time the state has reached. Exit hooks of the old state run, then
//      enter hooks of the new one, whose time starts at 0;
//   4. triggers set before this step are used up: a trigger that fired nothing is dropped, so it
//      cannot fire a surprise transition later. Triggers set during the step wait for the next one;
//   5. the IK pass: goals are cleared, then every AnimatorIKHandler on the object sets them.
// Enabling the animator again (its object switched back on) restarts it in the default state; triggers
// set meanwhile are kept. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"

namespace rw {

enum class AvatarIKGoal { LeftHand = 0, RightHand = 1 };

class Animator : public Component {
    RW_COMPONENT(Animator)
public:
    Animator() = default;
    // A copy has the controller and fresh hook copies, and starts in the default state.
    Animator(const Animator& other);
    ~Animator() override;

    // Asserts that the controller is valid (AnimatorController::Validate). Null clears it. Restarts in
    // the default state at the next step.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Sets a trigger for the next step. A name no transition listens for logs a warning and is ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // The state of `layerIndex` (only 0 exists). Before the first step: the default state at time 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;

    // Hand goals in world space (metres), weight in [0, 1] (clamped): 0 leaves the animated pose,
    // 1 puts the hand on the goal. Set them from AnimatorIKHandler::OnAnimatorIK.
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    Vector3 GetIKPosition(AvatarIKGoal goal) const;

    void OnEnable() override;
    void OnDisable() override;

    // The Animation phase calls this.
    void Step(float deltaSeconds);

private:
    struct Goal {
        float weight = 0;
        Vector3 position;
    };
    void rebuildHooks();
    void enter(int state);
    void leave();
    bool transitionFires(const AnimatorTransition& t, const std::vector<std::string>& triggers) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::vector<std::unique_ptr<StateHook>>> hooks_;  // per state, this animator's copies
    int state_ = -1;
    float stateTime_ = 0;  // seconds in the current state
    bool needsEntry_ = true;
    std::vector<std::string> triggers_;
    std::array<Goal, 2> goals_{};
};

}  // namespace rw
