/*
 * Looks up states by name and checks the controller's data before an Animator plays it. Lookups
 * are linear and report a missing name as -1. Validate builds on them and returns the first
 * problem it meets, so mending one may reveal another.
 */
#include "engine/anim/AnimatorController.h"

#include <set>

namespace rw {

int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Gives -1 both without states and when defaultState names none of them.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    return defaultState.empty() ? 0 : FindState(defaultState);
}

std::string AnimatorController::Validate() const {
    const std::string where = "animator controller '" + name + "': ";
    if (states.empty()) return where + "no states";
    std::set<std::string> seen;
    for (const auto& s : states) {
        if (s.name.empty()) return where + "a state has no name";
        // FindState returns the first match, so a second state of that name could never be
        // reached.
        if (!seen.insert(s.name).second) return where + "state '" + s.name + "' appears twice";
        // Written as a negation so that NaN is refused too; Animator divides by this length.
        if (!(s.length > 0)) return where + "state '" + s.name + "' has length <= 0";
        for (const auto& h : s.hooks)
            if (!h) return where + "state '" + s.name + "' has an empty hook";
    }
    if (DefaultStateIndex() < 0) return where + "default state '" + defaultState + "' does not exist";
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        // The index in the message counts from 0.
        const std::string which = "transition " + std::to_string(i) + " ";
        if (!t.from.empty() && FindState(t.from) < 0) return where + which + "from unknown state '" + t.from + "'";
        if (FindState(t.to) < 0) return where + which + "to unknown state '" + t.to + "'";
        if (t.trigger.empty() && t.from.empty()) return where + which + "has neither a trigger nor a from state";
    }
    return {};
}

bool AnimatorController::HasTrigger(const std::string& trigger) const {
    for (const auto& t : transitions)
        if (t.trigger == trigger) return true;
    return false;
}

}  // namespace rw
