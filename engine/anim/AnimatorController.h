#pragma once
// The state machine an Animator plays: plain data that content builds once and shares between every
// Animator that uses it (std::shared_ptr<const AnimatorController>). One layer (layer 0).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/StateHook.h"

namespace rw {

struct AnimatorState {
    std::string name;  // unique within the controller
    std::string tag;   // may be empty; several states may share a tag
    float length = 1;  // seconds of game time for one play-through [> 0]
    bool loop = true;
    // Hooks told when this state is entered and left. Each Animator plays its own copies (Clone), so
    // a hook may keep per-figure data.
    std::vector<std::shared_ptr<const StateHook>> hooks;
};

struct AnimatorTransition {
    std::string from;     // state name; empty: from any state
    std::string to;       // state name
    // Named trigger that fires it. Empty: fires on its own once `from` has played to `exitTime`
    // (normalized: 1 = one play-through); such a transition needs a `from`.
    std::string trigger;
    float exitTime = 1;
    // Whether a transition from any state may re-enter the state the animator is in.
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // earlier ones win when several could fire
    std::string defaultState;                     // empty: the first state

    // Index of the state with this name, or -1.
    int FindState(const std::string& stateName) const;
    int DefaultStateIndex() const;
    // Empty when the controller is usable, else what is wrong with it (names the state or transition).
    std::string Validate() const;
    // Whether some transition listens for this trigger.
    bool HasTrigger(const std::string& trigger) const;
};

}  // namespace rw
