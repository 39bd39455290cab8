/*
 * Advances object moves held in one shared list. MoveLocal replaces any move on the same object,
 * registers the frame hook on first use and appends an entry; step then moves each target.
 * Cancelling or finishing only clears the entry's target handle, and the sweep at the end of step
 * erases it, so no entry is removed while a loop is walking the list.
 */
#include "kits/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace rw {
namespace {

struct Move {
    Tween::Id id;
    Handle<GameObject> target;
    Vector3 from, to;
    float duration, elapsed;
    Ease ease;
};

std::vector<Move>& moves() {
    static std::vector<Move> v;
    return v;
}
Tween::Id gNextId = 1;

// Frame times summed in float fall a hair short of the exact duration.
constexpr float kEndTolerance = 1e-5f;

void step() {
    const float dt = Time::deltaTime();
    auto& v = moves();
    for (auto& m : v) {
        GameObject* g = m.target.get();
        if (!g) continue;
        m.elapsed += dt;
        // The last frame writes the stored end position itself, so rounding in the curve or the
        // lerp cannot leave the object slightly off. MoveLocal stores only durations above zero,
        // which keeps the division below valid.
        const bool done = m.elapsed + kEndTolerance >= m.duration;
        const float t = done ? 1.0f : Tween::Evaluate(m.ease, m.elapsed / m.duration);
        g->transform().SetLocalPosition(done ? m.to : Vector3::LerpUnclamped(m.from, m.to, t));
        if (done) m.target.reset();
    }
    v.erase(std::remove_if(v.begin(), v.end(), [](const Move& m) { return !m.target; }), v.end());
}

void ensureHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::AddHook(FramePhase::Animation, step);
}

}  // namespace

Tween::Id Tween::MoveLocal(GameObject* target, Vector3 to, float seconds, Ease ease) {
    assert(target && "Tween::MoveLocal needs an object");
    assert(seconds >= 0 && "Tween::MoveLocal: duration must be >= 0");
    // Comes before the zero-length case as well, or an older move would pull the object away from
    // its new place on the next frame.
    Cancel(target);
    if (!(seconds > 0)) {
        target->transform().SetLocalPosition(to);
        return 0;
    }
    ensureHook();
    const Id id = gNextId++;
    moves().push_back({id, target, target->transform().localPosition(), to, seconds, 0, ease});
    return id;
}

void Tween::Cancel(Id id) {
    for (auto& m : moves())
        if (m.id == id) m.target.reset();
}

void Tween::Cancel(GameObject* target) {
    for (auto& m : moves())
        if (m.target.get() == target) m.target.reset();
}

bool Tween::IsRunning(Id id) {
    return std::any_of(moves().begin(), moves().end(), [id](const Move& m) { return m.id == id && m.target; });
}

bool Tween::IsTweening(const GameObject* target) {
    // Cleared entries yield a null target, so without this check a null argument would match them.
    return target && std::any_of(moves().begin(), moves().end(),
                                 [target](const Move& m) { return m.target.get() == target; });
}

// At t = 0.25 Linear gives 0.25, OutQuad 0.4375 and InOutQuad 0.125.
float Tween::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace rw
