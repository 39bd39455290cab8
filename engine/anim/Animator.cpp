/*
 * Runs the state machine of one figure. SetController and OnEnable only mark the default state as
 * pending; the next Step enters it, so hooks are called from Step alone. Step takes the pending
 * triggers, advances or enters the state, tries the transitions in order and then collects the
 * hand goals. The controller is shared and never written, while the hooks, state, time, triggers
 * and goals belong to this animator.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/AnimationPass.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/core/Log.h"

namespace rw {

// Pending triggers and hand goals are not carried over to the copy.
Animator::Animator(const Animator& other) : Component(other) { SetController(other.controller_); }

Animator::~Animator() { AnimationPass::Leave(this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The rest of the class indexes states with what FindState returned and divides by the state
    // length without checking, so it relies on what Validate establishes.
    if (controller) {
        [[maybe_unused]] const std::string problem = controller->Validate();
        assert(problem.empty() && "Animator::SetController: invalid controller (see Validate)");
    }
    controller_ = std::move(controller);
    // Needs the new controller_ in place. The old state's hooks are dropped here without an exit
    // call.
    rebuildHooks();
    state_ = controller_ ? controller_->DefaultStateIndex() : -1;
    stateTime_ = 0;
    needsEntry_ = true;
}

// Keeps hooks_ parallel to the controller's states: hooks_[i] holds the clones for states[i],
// possibly none.
void Animator::rebuildHooks() {
    hooks_.clear();
    if (!controller_) return;
    hooks_.resize(controller_->states.size());
    for (size_t i = 0; i < controller_->states.size(); ++i)
        for (const auto& proto : controller_->states[i].hooks) hooks_[i].push_back(proto->Clone());
}

void Animator::SetTrigger(std::string_view name) {
    if (!controller_) return;
    std::string n(name);
    if (!controller_->HasTrigger(n)) {
        Log::Warning("Animator on '" + (gameObject() ? gameObject()->path() : std::string("?")) +
                     "': controller '" + controller_->name + "' has no trigger '" + n + "'");
        return;
    }
    // Setting the same trigger twice before a step counts once.
    if (!IsTriggerSet(name)) triggers_.push_back(std::move(n));
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    assert(layerIndex == 0 && "Animator has one layer (0)");
    (void)layerIndex;
    AnimatorStateInfo info;
    // The blank info has an empty name, so IsName and IsTag answer false for everything.
    if (!controller_ || state_ < 0) return info;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    info.name = s.name;
    info.tag = s.tag;
    info.length = s.length;
    info.loop = s.loop;
    // Time is neither wrapped nor capped, even when loop is off: 3 seconds in a state of length 2
    // gives 1.5.
    info.normalizedTime = needsEntry_ ? 0 : stateTime_ / s.length;
    return info;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[static_cast<size_t>(goal)].weight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) { goals_[static_cast<size_t>(goal)].position = position; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)].weight; }
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)].position; }

void Animator::OnEnable() {
    AnimationPass::Join(this);
    if (controller_) state_ = controller_->DefaultStateIndex();
    stateTime_ = 0;
    needsEntry_ = true;
}

void Animator::OnDisable() { AnimationPass::Leave(this); }

// State and time are set before the snapshot is taken, so enter hooks see the new state at time 0.
void Animator::enter(int state) {
    state_ = state;
    stateTime_ = 0;
    needsEntry_ = false;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (auto& h : hooks_[static_cast<size_t>(state)]) h->OnStateEnter(*this, info, 0);
}

// Must run before enter, while state_ still names the state being left.
void Animator::leave() {
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (auto& h : hooks_[static_cast<size_t>(state_)]) h->OnStateExit(*this, info, 0);
}

bool Animator::transitionFires(const AnimatorTransition& t, const std::vector<std::string>& triggers) const {
    const auto& states = controller_->states;
    if (!t.from.empty() && states[static_cast<size_t>(state_)].name != t.from) return false;
    // Guards only transitions from any state; one whose from and to name the same state restarts
    // it regardless of the flag.
    if (t.from.empty() && !t.canTransitionToSelf && states[static_cast<size_t>(state_)].name == t.to) return false;
    // With length 2 and exitTime 0.75 this holds from 1.5 seconds on, so a long frame that jumps
    // past that point still fires.
    if (t.trigger.empty()) return stateTime_ / states[static_cast<size_t>(state_)].length >= t.exitTime;
    return std::find(triggers.begin(), triggers.end(), t.trigger) != triggers.end();
}

void Animator::Step(float deltaSeconds) {
    if (!controller_ || state_ < 0) return;
    // Triggers set by hooks during this step belong to the next one.
    std::vector<std::string> triggers = std::move(triggers_);
    // A moved-from vector has no guaranteed content, so empty it before hooks add new triggers.
    triggers_.clear();

    // The entering step adds no time, but its transitions are still tried below, so a waiting
    // trigger can leave the default state at once.
    if (needsEntry_) {
        enter(state_);
    } else {
        stateTime_ += deltaSeconds;
    }
    if (!isActiveAndEnabled()) return;  // an enter hook switched the figure off

    for (const auto& t : controller_->transitions) {
        if (!transitionFires(t, triggers)) continue;
        leave();
        enter(controller_->FindState(t.to));
        // Stops here because the remaining transitions would be tested against the new state.
        break;
    }
    if (!isActiveAndEnabled()) return;

    // A goal that no handler sets this step falls back to weight 0.
    for (auto& g : goals_) g = Goal{};
    for (auto* handler : gameObject()->GetComponents<AnimatorIKHandler>()) {
        // The handler interface is not a Component, so cross-cast to reach the enabled state;
        // disabled handlers are skipped.
        auto* c = dynamic_cast<Component*>(handler);
        if (c && c->isActiveAndEnabled()) handler->OnAnimatorIK(*this, 0);
    }
}

}  // namespace rw
