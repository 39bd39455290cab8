/*
 * Chooses the pose name and time for drawing a figure from the components on its object and the
 * two objects above it. At each level the checks run in a fixed order: falling clips, flock state,
 * animator state, walking speed, then rest; the first that answers ends the search. The nearest
 * object therefore wins over its parents, and the renderer's own pose is used when no level
 * answers. Nothing is stored between calls.
 */
#include "render/gles/FigurePoser.h"

#include <cstdint>
#include <utility>

#include "content/art/FigureArt.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpot.h"

namespace rw {

namespace {
// A bird hung on the figure (a retriever's mouth holds it on its model).
bool CarriesABird(const GameObject& g) {
    for (const auto& c : g.children())
        for (const MeshRenderer* m : c->GetComponentsInChildren<MeshRenderer>()) {
            const std::string_view n = m->mesh ? std::string_view(m->mesh->name) : std::string_view();
            if (n == "Duck" || n == "DuckHen" || n == "Bird" || n == "Crow") return true;
        }
    return false;
}
}  // namespace

// The match is exact and case-sensitive: "Walking" gives "walk", but "walking" gives an empty
// view, which sends Of on to its speed checks.
std::string_view FigurePoser::ForState(std::string_view state) {
    static constexpr std::pair<std::string_view, std::string_view> kStates[] = {
        {"Walk", "walk"},     {"Walking", "walk"},  {"Run", "run"},          {"Runing", "run"},   {"CircleRun", "run"},
        {"Dispersed", "run"}, {"Swim", "swim"},     {"Drinking", "drink"},   {"Dead", "dead"},    {"Sit", "sit"},
        {"Talk", "talk"},     {"Listen", "listen"}, {"ExcitedJump", "jump"}, {"Driving", "drive"}};
    for (const auto& [name, pose] : kStates)
        if (name == state) return pose;
    return {};
}

FigurePoser::Pose FigurePoser::Of(const MeshRenderer& r, const GameObject& g) {
    // The object's address gives an offset that stays fixed while the object lives, from 0 to 96 *
    // 0.137 = 13.152 seconds.
    const auto salt = static_cast<float>((reinterpret_cast<uintptr_t>(&g) >> 4) % 97) * 0.137f;
    // A nonzero poseTime replaces the clock and the offset; zero means unset.
    const float t = r.poseTime != 0 ? r.poseTime : Time::time() + salt;
    const std::string_view figure = r.mesh ? std::string_view(r.mesh->name) : std::string_view();
    const bool deer = figure == "Deer" || figure == "Doe";
    const bool carrying = figure == "Dog" && CarriesABird(g);
    const GameObject* o = &g;
    for (int depth = 0; o && depth < 3; ++depth, o = o->parent()) {
        if (auto* clips = o->GetComponent<Animation>()) {
            if (clips->clipName() == "falling") return {"fall", t};
            if (clips->clipName() == "FallingToHitTheFloor") return {"dead", t};
        }
        if (auto* m = o->GetComponent<FlockMember>()) {
            switch (m->state()) {
                case FlockMember::State::Landed: return {"sit", t};
                case FlockMember::State::TakingOff: return {"takeoff", t};
                case FlockMember::State::Approaching: {
                    // Glides in, then brakes with the wings and feet over the last few metres.
                    const LandingSpot* spot = m->spot();
                    const bool near = spot && Vector3::Distance(spot->transform().position(),
                                                                o->transform().position()) < kLandingDistance;
                    return {near ? "land" : "glide", t};
                }
                // The remaining flock states all count as flight, so a member is settled here and
                // its animator is not looked at.
                default: return {"flap", t};
            }
        }
        auto* animator = o->GetComponent<Animator>();
        auto* agent = o->GetComponent<NavMeshAgent>();
        const float speed = agent ? agent->velocity().magnitude() : 0;
        if (animator && animator->enabled()) {
            const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
            std::string_view pose = ForState(state.name);
            if (deer && pose == "dead") {
                // Shot: it goes down over the fall's length, from the moment it was hit.
                const float since = state.normalizedTime * state.length;
                if (since < FigureArt::kDeerFallSeconds) return {"fall", since};
            }
            // Between a walk and the flight's bound, a deer trots.
            if (deer && agent && (pose == "run" || pose == "walk") && speed > kTrotSpeed && speed < kBoundSpeed)
                return {"trot", t};
            if (!pose.empty()) return {pose, t};
        }
        if (agent) {
            // Reached when the animator names no pose, so a carrying dog shows "carry" only then.
            // The faster limit is tested first because a runner also exceeds the walking one.
            if (speed > kRunSpeed) return {carrying ? "carry" : "run", t};
            if (speed > kWalkSpeed) return {carrying ? "carry" : "walk", t};
        }
        // An animator standing still in a state that names no move: at rest.
        if (animator && animator->enabled()) return {"idle", t};
    }
    return {r.pose, t};
}

}  // namespace rw
