#include "content/story/RoadKeeper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/env/EnvironmentInfo.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicles/CarController.h"

namespace rw {

namespace {

// Beyond the edge by this much the car is off the road (metres, its centre past the edge).
constexpr float kOffTheRoad = 0.5f;
// Gas held this hard and slower than this (m/s): the car is stuck.
constexpr float kStuckThrottle = 0.5f, kStuckSpeed = 0.3f;
// How far the soft edge turns the car back toward the middle, degrees off the line at the edge.
constexpr float kBackAngle = 8;
// Degrees of heading error that call for full steering back.
constexpr float kFullCorrection = 20;
// Degrees before the heading limit at which the player's steering starts to ease off.
constexpr float kEaseDegrees = 10;

float SignedAngle(Vector2 from, Vector2 to) {
    // Positive clockwise seen from above, as positive steering turns right.
    return std::atan2(from.x * to.y - from.y * to.x, Vector2::Dot(from, to)) * -kRad2Deg;
}

}  // namespace

RoadKeeper::Place RoadKeeper::Locate(const std::vector<Vector2>& line, Vector2 point) {
    Place best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const Vector2 a = line[k], ab = line[k + 1] - a;
        const float length = ab.magnitude();
        if (length <= 0) continue;
        const Vector2 dir = ab / length;
        const float t = std::clamp(Vector2::Dot(point - a, dir), 0.0f, length);
        const Vector2 at = a + dir * t;
        const float d = (point - at).magnitude();
        if (d >= bestDistance) continue;
        bestDistance = d;
        // The right of a direction (x, z) seen from above is (z, -x).
        const Vector2 right{dir.y, -dir.x};
        best = {Vector2::Dot(point - at, right), at, dir};
    }
    return best;
}

float RoadKeeper::Steer(float player, float offset, float headingOff) const {
    player = Mathf::Clamp(player, -1, 1);
    // Room left before the heading limit in the way the player steers; the last degrees ease off.
    if (player != 0) {
        const float room = maxHeadingOff - headingOff * (player > 0 ? 1.0f : -1.0f);
        player *= Mathf::Clamp01(room / kEaseDegrees);
    }
    const float edgeStart = std::max(0.0f, roadWidth * 0.5f - carWidth * 0.5f - softEdge);
    const float push = softEdge > 0 ? Mathf::Clamp01((std::fabs(offset) - edgeStart) / softEdge) : 0.0f;
    if (push <= 0) return player;
    const float wanted = (offset > 0 ? -kBackAngle : kBackAngle) * push;
    const float back = Mathf::Clamp((wanted - headingOff) / kFullCorrection, -1, 1);
    return Mathf::Clamp(player * (1 - push) + back * push, -1, 1);
}

void RoadKeeper::Start() {
    if (!road.empty()) return;
    const EnvironmentInfo* env = EnvironmentInfo::Find();
    if (!env || !env->terrain || env->terrain->roads().empty()) return;
    // The road the car stands on.
    const Vector3 p = transform().position();
    float best = std::numeric_limits<float>::infinity();
    for (const auto& r : env->terrain->roads()) {
        const float d = std::fabs(Locate(r.path, {p.x, p.z}).offset);
        if (d >= best) continue;
        best = d;
        road = r.path;
        roadWidth = r.width;
    }
}

RoadKeeper::Place RoadKeeper::place() const {
    const Vector3 p = transform().position();
    return Locate(road, {p.x, p.z});
}

float RoadKeeper::headingOff(const Place& p) const {
    const Vector3 f = transform().forward();
    const Vector2 heading = Vector2{f.x, f.z}.normalized();
    return SignedAngle(p.direction, heading);
}

float RoadKeeper::Steer(float player) const {
    if (road.size() < 2) return player;
    const Place p = place();
    return Steer(player, p.offset, headingOff(p));
}

void RoadKeeper::FixedUpdate() {
    CarController* c = car.get();
    const auto* body = gameObject()->GetComponent<Rigidbody>();
    // Only while driven: a car parked (kinematic at the end of its drive, or with its engine off
    // before it) stays where it stands.
    if (!c || !c->engineRunning() || road.size() < 2 || !body || body->isKinematic()) return;
    const Place p = place();
    const bool off = std::fabs(p.offset) > roadWidth * 0.5f + kOffTheRoad;
    const bool stuck = c->throttleInput >= kStuckThrottle && std::fabs(c->speed()) < kStuckSpeed;
    troubleSeconds_ = off || stuck ? troubleSeconds_ + Time::deltaTime() : 0;
    if (troubleSeconds_ >= resetSeconds) setBackOnTheRoad(p);
}

void RoadKeeper::setBackOnTheRoad(const Place& p) {
    troubleSeconds_ = 0;
    ++resets_;
    // A little further on than where it left, so a wedge it ran into is behind it.
    const Vector2 ahead = p.nearest + p.direction * 2.0f;
    float y = transform().position().y;
    if (const EnvironmentInfo* env = EnvironmentInfo::Find()) y = env->GroundHeight(ahead.x, ahead.y) + 0.05f;
    transform().SetPositionAndRotation({ahead.x, y, ahead.y},
                                       Quaternion::LookRotation({p.direction.x, 0, p.direction.y}));
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetVelocity({});
}

void RoadKeeper::RemapReferences(const CloneMap& map) { car = map.Remap(car); }

}  // namespace rw
