/*
 * Steers an object over the navigation mesh with a Detour path corridor: place() snaps it to a
 * polygon, plan() fills the corridor towards a target and walk() advances along its corners.
 * Update runs keepOnMesh() first, so a swapped mesh or an object moved from outside is dealt with
 * before the step; it then picks a speed, walks and copies lastPosition_ to the transform.
 * Corridor polygons mean something only on the mesh they came from, so meshSerial_ ties the two
 * together, while requested_ keeps the caller's target for planning again.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace rw {
namespace {

// Closer than this counts as there; well under what a frame's step can leave behind.
constexpr float kArrived = 1e-3f;
// Moved by more than this since the agent's own last move: someone else placed the object.
constexpr float kMovedElsewhere = 1e-3f;

// The capacity matches the polys array in plan(), so whatever corridor findCorridor returns there
// fits when it is handed over.
std::unique_ptr<dtPathCorridor> newCorridor() {
    auto c = std::make_unique<dtPathCorridor>();
    [[maybe_unused]] const bool ok = c->init(NavMesh::kMaxCorridor);
    assert(ok && "NavMeshAgent: out of memory for the path corridor");
    return c;
}

}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(newCorridor()) {}

// The copy needs a corridor of its own, and its meshSerial_ stays 0, so keepOnMesh() places it
// before it can plan or walk.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      corridor_(newCorridor()),
      stopped_(o.stopped_),
      speed_(o.speed_),
      angularSpeed_(o.angularSpeed_),
      acceleration_(o.acceleration_),
      stoppingDistance_(o.stoppingDistance_) {}

// Defined here because the header only forward-declares dtPathCorridor, and unique_ptr needs the
// complete type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetSpeed(float v) {
    assert(v >= 0 && "NavMeshAgent: speed must be >= 0");
    speed_ = v;
}

void NavMeshAgent::SetAngularSpeed(float v) {
    assert(v >= 0 && "NavMeshAgent: angular speed must be >= 0");
    angularSpeed_ = v;
}

// Zero is excluded because both the speed-up and the braking limit in Update scale with it: the
// agent could not leave a standstill.
void NavMeshAgent::SetAcceleration(float v) {
    assert(v > 0 && "NavMeshAgent: acceleration must be > 0");
    acceleration_ = v;
}

void NavMeshAgent::SetStoppingDistance(float v) {
    assert(v >= 0 && "NavMeshAgent: stopping distance must be >= 0");
    stoppingDistance_ = v;
}

// Clearing currentSpeed_ makes a resumed agent accelerate from rest. remaining_ and the corridor
// are left alone, so no new plan is needed.
void NavMeshAgent::SetIsStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        velocity_ = {};
        currentSpeed_ = 0;
    }
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavMesh* mesh = NavMesh::Active();
    return mesh && meshSerial_ == mesh->serial();
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    remaining_ = 0;
    velocity_ = {};
    currentSpeed_ = 0;
    if (gameObject()) destination_ = transform().position();
}

// The result of place() can be ignored: without a mesh nearby meshSerial_ stays 0, and
// keepOnMesh() tries again on each Update.
void NavMeshAgent::OnEnable() {
    destination_ = transform().position();
    place(transform().position());
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    meshSerial_ = 0;
}

// Clears meshSerial_ first, so each failure leaves the agent marked as off the mesh, with its
// transform untouched. On success the corridor shrinks to the one polygon underfoot; a caller that
// wants to keep a path has to plan again.
bool NavMeshAgent::place(Vector3 position) {
    meshSerial_ = 0;
    const NavMesh* mesh = NavMesh::Active();
    if (!mesh) return false;
    const NavBakeSettings& s = mesh->settings();
    Vector3 onMesh;
    const unsigned ref = mesh->nearestPolygon(position, {s.agentRadius * 2, s.agentHeight, s.agentRadius * 2}, &onMesh);
    if (!ref) return false;
    // Detour reads three floats from this address, so x, y and z must stay adjacent in Vector3.
    corridor_->reset(ref, &onMesh.x);
    meshSerial_ = mesh->serial();
    transform().SetPosition(onMesh);
    lastPosition_ = onMesh;
    return true;
}

// When placing fails, hasPath_ and requested_ survive, so an agent that loses its mesh plans again
// to the same target once it can be placed.
bool NavMeshAgent::keepOnMesh() {
    const NavMesh* mesh = NavMesh::Active();
    if (!mesh) {
        meshSerial_ = 0;
        return false;
    }
    const Vector3 here = transform().position();
    if (meshSerial_ == mesh->serial() && Vector3::Distance(here, lastPosition_) <= kMovedElsewhere) return true;
    if (!place(here)) return false;
    if (hasPath_ && !plan(requested_)) ResetPath();
    return true;
}

// Needs an earlier place(): the search starts at the corridor's first polygon and lastPosition_.
// The old path is dropped up front, so an early return leaves hasPath_ false and destination_ at
// the raw target.
bool NavMeshAgent::plan(Vector3 target) {
    const NavMesh* mesh = NavMesh::Active();
    requested_ = target;
    destination_ = target;
    hasPath_ = false;
    remaining_ = 0;
    if (!mesh || meshSerial_ != mesh->serial()) return false;
    dtPolyRef polys[NavMesh::kMaxCorridor];
    Vector3 reached;
    NavPathStatus status;
    const int count = mesh->findCorridor(corridor_->getFirstPoly(), lastPosition_, target, polys, &reached, &status);
    if (count == 0) return false;
    corridor_->setCorridor(&reached.x, polys, count);
    destination_ = reached;
    hasPath_ = true;
    // Must follow the assignment of destination_, which walk() uses to measure any stretch beyond
    // the corners it was given.
    remaining_ = walk(0, nullptr);
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    assert(gameObject() && "NavMeshAgent: not attached to an object");
    const bool onMesh = keepOnMesh();
    if (onMesh && plan(target)) return true;
    // Set here as well as in plan(), because plan() is not called at all when the agent is off the
    // mesh.
    requested_ = destination_ = target;
    hasPath_ = false;
    remaining_ = 0;
    char where[96];
    std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", target.x, target.y, target.z);
    Log::Warning("NavMeshAgent: " + gameObject()->path() + ": no path to " + where + ": " +
                 (onMesh ? "no walkable ground near it" : "the agent is not on a navigation mesh"));
    return false;
}

bool NavMeshAgent::Warp(Vector3 position) {
    assert(gameObject() && "NavMeshAgent: not attached to an object");
    const Vector3 before = transform().position();
    const uint64_t serialBefore = meshSerial_;
    if (!place(position)) {
        // Stay where we were, still on the old footing if there was one.
        if (serialBefore) place(before);
        return false;
    }
    velocity_ = {};
    currentSpeed_ = 0;
    // Plans to requested_, not destination_: where the old path ended short of the target, the new
    // position may allow a closer end.
    if (hasPath_ && !plan(requested_)) ResetPath();
    return true;
}

// Moves `distance` metres along the corners (0: only measures). Returns the metres left to the end
// afterwards; `direction` gets the heading of the first leg walked.
float NavMeshAgent::walk(float distance, Vector3* direction) {
    NavMesh* mesh = NavMesh::Active();
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    const int n = corridor_->findCorners(corners, flags, refs, kMaxCorners, mesh->query(), &mesh->filter());
    Vector3 at = lastPosition_;
    float left = distance;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        const Vector3 corner{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        const float leg = Vector3::Distance(at, corner);
        // Skips corners the agent already stands on, which would otherwise divide by a zero length
        // here and in the step below.
        if (leg < 1e-6f) continue;
        if (direction && first) *direction = (corner - at) / leg;
        first = false;
        if (left <= 0) break;
        // With 5 m to walk and legs of 3 m and 4 m, the first pass goes to the corner and leaves 2
        // m; the second goes 2/4 of the way along its leg.
        const Vector3 next = left >= leg ? corner : at + (corner - at) * (left / leg);
        // One corridor move per leg, so a step that rounds a corner never cuts across it.
        corridor_->movePosition(&next.x, mesh->query(), &mesh->filter());
        left -= std::min(left, leg);
        // Read back from the corridor, since movePosition keeps the point on the mesh and may not
        // end exactly at next.
        at = Vector3{corridor_->getPos()[0], corridor_->getPos()[1], corridor_->getPos()[2]};
    }
    if (distance > 0) {
        float h = at.y;
        if (dtStatusSucceed(mesh->query()->getPolyHeight(corridor_->getFirstPoly(), &at.x, &h))) at.y = h;
        lastPosition_ = at;
    }
    // What remains: from here through the corners still ahead, then on to the end if they ran out.
    const int m = distance > 0
                      ? corridor_->findCorners(corners, flags, refs, kMaxCorners, mesh->query(), &mesh->filter())
                      : n;
    float remaining = 0;
    Vector3 from = at;
    for (int i = 0; i < m; ++i) {
        const Vector3 corner{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        remaining += Vector3::Distance(from, corner);
        from = corner;
    }
    // Without the end flag the path has more corners than fit in the array, so the rest is counted
    // as a straight line.
    if (m == 0 || !(flags[m - 1] & DT_STRAIGHTPATH_END)) remaining += Vector3::Distance(from, destination_);
    return remaining;
}

// Height is dropped so that slopes do not tilt the object. At 120 degrees per second and a 0.02 s
// frame it turns at most 2.4 degrees; walking does not wait for the turn.
void NavMeshAgent::turnToward(Vector3 direction, float dt) {
    const Vector3 flat{direction.x, 0, direction.z};
    if (flat.sqrMagnitude() < 1e-8f) return;
    const Quaternion want = Quaternion::LookRotation(flat.normalized());
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), want, angularSpeed_ * dt));
}

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    if (!keepOnMesh()) {
        velocity_ = {};
        currentSpeed_ = 0;
        return;
    }
    if (dt <= 0) return;  // paused: hold everything, velocity included
    if (!hasPath_ || stopped_) {
        velocity_ = {};
        currentSpeed_ = 0;
        return;
    }
    const float toGo = remaining_ - stoppingDistance_;
    // Also keeps a negative toGo, as when the agent is already inside the stopping distance, out
    // of the square root below. The path is kept.
    if (toGo <= kArrived) {
        velocity_ = {};
        currentSpeed_ = 0;
        return;
    }
    // Speed up at `acceleration`, and brake so as to come to rest exactly at the stopping point.
    const float brake = std::sqrt(2 * acceleration_ * toGo);
    currentSpeed_ = std::min(Mathf::MoveTowards(currentSpeed_, speed_, acceleration_ * dt), brake);
    // The cap on toGo matters on long frames: 0.1 m from the stop the brake allows about 1.26 m/s,
    // which over 0.1 s would overshoot.
    const float step = std::min(currentSpeed_ * dt, toGo);
    const Vector3 before = lastPosition_;
    Vector3 heading;
    remaining_ = walk(step, &heading);
    transform().SetPosition(lastPosition_);
    // Taken from the distance really covered, so it can differ from currentSpeed_ when a step
    // rounds a corner.
    velocity_ = (lastPosition_ - before) / dt;
    turnToward(heading, dt);
}

}  // namespace rw
