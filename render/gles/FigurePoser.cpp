/*
 * Picks a named pose and a time in seconds for drawing a figure. Of climbs from the object through
 * at most two parents and asks each for its clip, flock state, animator state and walking speed,
 * in that order; the first answer ends the search. ForState is the table it uses for animator
 * states.
 */
#include "render/gles/FigurePoser.h"

#include <cstdint>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "kits/flock/FlockMember.h"

namespace rw {

// Matches the whole name, case included; an unlisted one gives an empty view, and Of then goes on
// to the walker's speed.
std::string_view FigurePoser::ForState(std::string_view state) {
    static constexpr std::pair<std::string_view, std::string_view> kStates[] = {
        {"Walk", "walk"},     {"Walking", "walk"}, {"Run", "run"},      {"Runing", "run"},   {"CircleRun", "run"},
        {"Dispersed", "run"}, {"Swim", "run"},     {"Drinking", "drink"}, {"Dead", "dead"}, {"Sit", "sit"}};
    for (const auto& [name, pose] : kStates)
        if (name == state) return pose;
    return {};
}

FigurePoser::Pose FigurePoser::Of(const MeshRenderer& r, const GameObject& g) {
    // A fixed phase taken from the object's address: 0 to 96 steps of 0.137 s, so at most about
    // 13.2 s.
    const auto salt = static_cast<float>((reinterpret_cast<uintptr_t>(&g) >> 4) % 97) * 0.137f;
    // A nonzero poseTime replaces both the clock and the phase.
    const float t = r.poseTime != 0 ? r.poseTime : Time::time() + salt;
    const GameObject* o = &g;
    for (int depth = 0; o && depth < 3; ++depth, o = o->parent()) {
        if (auto* clips = o->GetComponent<Animation>()) {
            if (clips->clipName() == "falling") return {"fall", t};
            if (clips->clipName() == "FallingToHitTheFloor") return {"dead", t};
        }
        if (auto* m = o->GetComponent<FlockMember>()) {
            switch (m->state()) {
                case FlockMember::State::Landed: return {"sit", t};
                case FlockMember::State::Approaching: return {"glide", t};
                default: return {"flap", t};
            }
        }
        auto* animator = o->GetComponent<Animator>();
        if (animator && animator->enabled())
            if (std::string_view pose = ForState(animator->GetCurrentAnimatorStateInfo().name); !pose.empty()) return {pose, t};
        if (auto* agent = o->GetComponent<NavMeshAgent>()) {
            // Speed 3 runs and 1 walks; 0.1 passes neither test, so an enabled animator here gives
            // idle, otherwise the parent is asked.
            const float speed = agent->velocity().magnitude();
            if (speed > kRunSpeed) return {"run", t};
            if (speed > kWalkSpeed) return {"walk", t};
        }
        // An animator standing still in a state that names no move: at rest.
        if (animator && animator->enabled()) return {"idle", t};
    }
    return {r.pose, t};
}

}  // namespace rw
