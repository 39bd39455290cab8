/*
 * Walks an object along its path, spending each frame's travel distance leg by leg. StartMoving
 * sets the first target in next_, Update advances it, and reachEnd closes a non-looping run.
 */
#include "kits/waypoints/WaypointMover.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rw {

// Leaves moving_, next_ and the listeners at their defaults, so a copy of a running mover starts
// out idle.
WaypointMover::WaypointMover(const WaypointMover& other)
    : Component(other), path(other.path), speed(other.speed), loop(other.loop) {}

void WaypointMover::StartMoving() {
    WaypointPath* p = path.get();
    if (!p || p->count() == 0) {
        Log::Warning("WaypointMover on '" + (gameObject() ? gameObject()->path() : std::string("?")) +
                     "': no path to move along");
        return;
    }
    transform().SetPosition(p->WorldPoint(0));
    next_ = p->count() > 1 ? 1 : 0;
    moving_ = true;
    // A single point without loop is already the end, so the listeners run before StartMoving
    // returns.
    if (p->count() == 1 && !loop) reachEnd();
}

void WaypointMover::AddPathEndListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void WaypointMover::Update() {
    WaypointPath* p = path.get();
    if (!moving_) return;
    if (!p || p->count() == 0) {  // the path went away mid-run
        moving_ = false;
        return;
    }
    float remaining = std::max(speed, 0.0f) * Time::deltaTime();
    Vector3 pos = transform().position();
    // A looping path whose points coincide would never use up the distance.
    for (int legs = 0; remaining > 0 && legs <= p->count(); ++legs) {
        const Vector3 target = p->WorldPoint(next_);
        const float d = Vector3::Distance(pos, target);
        // With 5 m to spend and the point 3 m away, the object reaches it and the other 2 m go
        // into the next leg.
        if (d > remaining) {
            pos = Vector3::MoveTowards(pos, target, remaining);
            break;
        }
        pos = target;
        remaining -= d;
        if (next_ + 1 < p->count()) {
            ++next_;
        } else if (loop) {
            next_ = 0;
        } else {
            // Set before the listeners run, and followed by a return, so a run started by a
            // listener is not overwritten here.
            transform().SetPosition(pos);
            reachEnd();
            return;
        }
    }
    transform().SetPosition(pos);
}

void WaypointMover::reachEnd() {
    // Cleared first, so that a listener calling StartMoving leaves the mover running.
    moving_ = false;
    auto listeners = listeners_;  // a listener may add listeners or start a new run
    for (auto& l : listeners) l();
}

}  // namespace rw
