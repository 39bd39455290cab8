/*
 * Spawns the birds and moves them each frame in this object's local space. A step first steers the
 * flying birds together through a hashed grid, then ages every member's state timer and moves
 * those approaching a spot or taking off. The member's position_ and velocity_ are the working
 * state, and transforms are written from them. Members enter and leave the list through their own
 * Awake and OnDestroy, while landing spots change their states between steps. The grid arrays
 * describe one simulateFlying call and must be rebuilt before each use.
 */
#include "kits/flock/FlockController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpot.h"

namespace rw {

void FlockController::Start() {
    if (!spawned_) {
        spawned_ = true;
        AddChild(childAmount);
    }
}

Vector3 FlockController::randomPointInArea() const {
    return areaOffset + Vector3{Random::Range(-roamingArea.x, roamingArea.x), Random::Range(-roamingArea.y, roamingArea.y),
                                Random::Range(-roamingArea.z, roamingArea.z)};
}

void FlockController::AddChild(int count) {
    GameObject* tmpl = birdTemplate.get();
    // Returning before spawned_ is set means an early call without a template does not cancel the
    // start spawn.
    if (!tmpl) return;
    spawned_ = true;  // an early AddChild (a cut-scene) replaces the start spawn
    for (int i = 0; i < count; ++i) {
        Vector3 local = randomPointInArea();
        GameObject* bird = GameObject::CreateFrom(*tmpl, transform().TransformPoint(local), transform().rotation(),
                                                  gameObject());
        FlockMember* m = bird->GetComponent<FlockMember>();
        if (!m) m = bird->AddComponent<FlockMember>();
        // Read back from the transform, so the simulation starts at the bird's real local
        // position.
        m->position_ = bird->transform().localPosition();
        float a = Random::Range(0.0f, 2 * kPi);
        // A random level heading at minSpeed, so a new bird already has a permitted speed.
        m->velocity_ = Vector3{std::cos(a), 0, std::sin(a)} * minSpeed;
        m->wanderTarget_ = randomPointInArea();
    }
}

void FlockController::add(FlockMember* m) {
    // An index of 0 or more means the bird is already listed, so a repeated add does nothing.
    if (m->index_ >= 0) return;
    m->index_ = static_cast<int>(members_.size());
    members_.push_back(m);
}

void FlockController::remove(FlockMember* m) {
    int i = m->index_;
    if (i < 0 || i >= static_cast<int>(members_.size()) || members_[i] != m) return;
    // The last member fills the gap, so removal takes constant time but changes the order.
    // Removing index 1 of 4 moves member 3 to index 1.
    members_[i] = members_.back();
    members_[i]->index_ = i;
    members_.pop_back();
    // This must come last: when m is itself the last member, the line that renumbers the moved
    // bird has just written i into it.
    m->index_ = -1;
}

FlockMember* FlockController::NearestFlying(Vector3 worldPoint) const {
    // Distances are compared in local space because position_ is local. The result is null when no
    // enabled bird is flying.
    Vector3 local = transform().InverseTransformPoint(worldPoint);
    FlockMember* best = nullptr;
    float bestD = 1e30f;
    for (FlockMember* m : members_) {
        if (m->state_ != FlockMember::State::Flying || !m->isActiveAndEnabled()) continue;
        float d = (m->position_ - local).sqrMagnitude();
        if (d < bestD) {
            bestD = d;
            best = m;
        }
    }
    return best;
}

void FlockController::Update() { Step(Time::deltaTime()); }

namespace {
// Facing along `v` with no roll (yaw about Y, then pitch about X): the special case of LookRotation
// with the world up, without its matrix round trip. Returns false for a zero vector.
inline bool FacingRotation(Vector3 v, Quaternion& out) {
    float h2 = v.x * v.x + v.z * v.z;
    float len2 = h2 + v.y * v.y;
    if (len2 < 1e-12f) return false;
    float h = std::sqrt(h2), len = std::sqrt(len2);
    // A vertical direction has no yaw, so yaw 0 is used instead of dividing by a length near zero.
    float cy = h > 1e-6f ? v.z / h : 1.0f, sy = h > 1e-6f ? v.x / h : 0.0f;  // yaw
    float cp = h / len, sp = -v.y / len;                                      // pitch, nose down positive
    // Half-angle formulas turn each cosine into quaternion parts without trigonometric calls, and
    // the sine supplies the sign. For v = (1, 0, 0), cy = 0 and sy = 1 give 0.707 for both parts,
    // a quarter turn about Y. The max guards the root against a cosine rounded just past 1 or -1.
    float qyw = std::sqrt(std::max(0.0f, (1 + cy) * 0.5f)), qyy = std::copysign(std::sqrt(std::max(0.0f, (1 - cy) * 0.5f)), sy);
    float qxw = std::sqrt(std::max(0.0f, (1 + cp) * 0.5f)), qxx = std::copysign(std::sqrt(std::max(0.0f, (1 - cp) * 0.5f)), sp);
    // (0, qyy, 0, qyw) * (qxx, 0, 0, qxw)
    out = {qyw * qxx, qyy * qxw, -qyy * qxx, qyw * qxw};
    return true;
}

// The floor matters below zero: -0.3 belongs to cell -1, whereas a bare cast would put it in cell
// 0 with 0.3.
inline int cellCoord(float v, float inv) { return static_cast<int>(std::floor(v * inv)); }
inline uint32_t cellHash(int x, int y, int z) {
    // Unsigned arithmetic makes negative coordinates and overflow wrap predictably. Different
    // cells may share a bucket, so readers must still check distance.
    return static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ static_cast<uint32_t>(z) * 83492791u;
}
}  // namespace

// Buckets the flying birds by grid cell with a counting sort (linear in the number of birds) and
// copies their positions and velocities into bucket order, so neighbour scans read memory in a row.
void FlockController::buildGrid() {
    size_t n = flyingIdx_.size();
    // The bucket count stays a power of two so that a mask can replace the modulo. With 20 birds
    // it doubles from 16 to 64, the first power holding at least 40.
    uint32_t buckets = 16;
    while (buckets < n * 2) buckets <<= 1;
    bucketMask_ = buckets - 1;
    // The extra entry lets cellStart_[b + 1] serve as the end of the last bucket too.
    cellStart_.assign(buckets + 1, 0);
    bucketOf_.resize(n);
    float inv = 1.0f / cellSize();
    for (size_t k = 0; k < n; ++k) {
        const Vector3& p = members_[flyingIdx_[k]]->position_;
        uint32_t b = cellHash(cellCoord(p.x, inv), cellCoord(p.y, inv), cellCoord(p.z, inv)) & bucketMask_;
        bucketOf_[k] = b;
        // Counting one place ahead lets the running sum below produce start positions: counts 2,
        // 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5, so bucket 2 covers slots 2 to 4.
        ++cellStart_[b + 1];
    }
    for (uint32_t b = 0; b < buckets; ++b) cellStart_[b + 1] += cellStart_[b];
    cellCount_.assign(cellStart_.begin(), cellStart_.end() - 1);  // running insert positions
    order_.resize(n);
    sortedPos_.resize(n);
    sortedVel_.resize(n);
    slotOf_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        int o = cellCount_[bucketOf_[k]]++;
        order_[o] = static_cast<int>(k);
        // Remembers where bird k went, so the steering loop can find its copy and skip it among
        // the neighbours.
        slotOf_[k] = o;
        const FlockMember* m = members_[flyingIdx_[k]];
        sortedPos_[o] = m->position_;
        sortedVel_[o] = m->velocity_;
    }
}

void FlockController::simulateFlying(float dt) {
    flyingIdx_.clear();
    for (size_t i = 0; i < members_.size(); ++i) {
        FlockMember* m = members_[i];
        if (m->state_ == FlockMember::State::Flying && m->enabled() && m->gameObject()->activeInHierarchy())
            flyingIdx_.push_back(static_cast<int>(i));
    }
    // Needs the finished flyingIdx_ and must precede any movement. The steering below reads only
    // these copied positions and velocities, so a bird moved early in the loop does not affect
    // later ones.
    buildGrid();
    // Cells are two neighbour radii wide, so a neighbour sphere touches at most 2 x 2 x 2 of them.
    float cs = cellSize(), inv = 1.0f / cs;
    float r2 = neighbourRadius * neighbourRadius;
    float sep2 = separationDistance * separationDistance;
    // Birds in member order (their objects lie in memory in creation order); neighbours in grid order.
    for (size_t k = 0; k < flyingIdx_.size(); ++k) {
        FlockMember* m = members_[flyingIdx_[k]];
        const size_t o = static_cast<size_t>(slotOf_[k]);
        Vector3 p = sortedPos_[o];
        Vector3 sep, ali, coh;
        int count = 0, scanned = 0;
        const int maxScan = maxNeighbours * 3;  // a dense clump costs no more than a sparse sky
        int c[3], step[3];
        // On each axis only the nearer adjoining cell can hold neighbours. With radius 4 the cells
        // are 8 m wide; a bird at 26.4 gives f = 3.3, so it looks in cell 3 and, being in the
        // lower half, in cell 2. Its reach of 22.4 to 30.4 never enters cell 4.
        for (int a = 0; a < 3; ++a) {
            float f = p[a] * inv;
            c[a] = static_cast<int>(std::floor(f));
            step[a] = (f - static_cast<float>(c[a])) < 0.5f ? -1 : 1;
        }
        // The corner's three bits choose own or adjoining cell per axis. Corner 0 is the bird's
        // own cell, so that is searched before a limit can end the scan.
        for (int corner = 0; corner < 8 && count < maxNeighbours && scanned < maxScan; ++corner) {
            int x = c[0] + ((corner & 1) ? step[0] : 0);
            int y = c[1] + ((corner & 2) ? step[1] : 0);
            int z = c[2] + ((corner & 4) ? step[2] : 0);
            uint32_t b = cellHash(x, y, z) & bucketMask_;
            for (int q = cellStart_[b]; q < cellStart_[b + 1] && count < maxNeighbours && scanned < maxScan; ++q) {
                if (static_cast<size_t>(q) == o) continue;
                ++scanned;
                Vector3 d = p - sortedPos_[q];
                float d2 = d.sqrMagnitude();
                if (d2 > r2) continue;  // another cell sharing the bucket, or just too far
                // d / d2 has length 1 / distance, so the push is 1 at 1 m and 2 at 0.5 m. Birds at
                // practically the same point are left out to avoid dividing by zero.
                if (d2 < sep2 && d2 > 1e-8f) sep += d / d2;
                ali += sortedVel_[q];
                coh += sortedPos_[q];
                ++count;
            }
        }
        Vector3 v = sortedVel_[o];
        Vector3 steer;
        if (count > 0) {
            float cnt = static_cast<float>(count);
            steer += sep * separationWeight;
            steer += (ali / cnt - v) * alignmentWeight;
            steer += (coh / cnt - p) * cohesionWeight;
        }
        // The limit is a squared distance: within 3 m of its target the bird picks another.
        if ((m->wanderTarget_ - p).sqrMagnitude() < 9.0f) m->wanderTarget_ = randomPointInArea();
        // Normalizing keeps this pull equally strong at any distance, 1.2 * 9 = 10.8 with the
        // default settings.
        steer += (m->wanderTarget_ - p).normalized() * (wanderWeight * maxSpeed);
        // Outside the box: turn back hard.
        Vector3 rel = p - areaOffset;
        // Each axis is handled alone and the pull grows with the distance from the centre: at x =
        // 45 with a half-extent of 40, steer x drops by 90.
        for (int a = 0; a < 3; ++a)
            if (std::fabs(rel[a]) > roamingArea[a]) steer[a] -= rel[a] * 2.0f;
        v += steer * dt;
        float s2 = v.sqrMagnitude();
        // Scaling the whole vector changes speed but keeps the heading. A velocity near zero has
        // no heading to keep, so it becomes minSpeed along X.
        if (s2 > maxSpeed * maxSpeed) v = v * (maxSpeed / std::sqrt(s2));
        else if (s2 < minSpeed * minSpeed) v = s2 > 1e-8f ? v * (minSpeed / std::sqrt(s2)) : Vector3{minSpeed, 0, 0};
        m->velocity_ = v;
        m->position_ = p + v * dt;
        Transform& t = m->transform();
        t.SetLocalPosition(m->position_);
        Quaternion q;
        if (FacingRotation(v, q)) t.SetLocalRotation(q);
    }
}

void FlockController::Step(float dt) {
    // A paused frame leaves positions and state timers untouched.
    if (dt <= 0) return;
    // Flying birds go first, so one that returns to Flying in the loop below is not moved twice in
    // the same step.
    simulateFlying(dt);
    for (FlockMember* m : members_) {
        m->stateTime_ += dt;
        // Flying birds moved above; sitting ones wait for their spot.
        if (m->state_ == FlockMember::State::Flying || m->state_ == FlockMember::State::Landed) continue;
        if (!m->enabled() || !m->gameObject()->activeInHierarchy()) continue;
        Transform& t = m->transform();
        switch (m->state_) {
            case FlockMember::State::Flying:
            case FlockMember::State::Landed:
                break;
            case FlockMember::State::Approaching: {
                LandingSpot* spot = m->spot_.get();
                // If the spot has gone, the bird rejoins the flock and steers from the next step
                // on.
                if (!spot) {
                    m->state_ = FlockMember::State::Flying;
                    break;
                }
                // Worked out every step, so the bird follows a spot or flock object that moves.
                Vector3 target = transform().InverseTransformPoint(spot->transform().position());
                Vector3 d = target - m->position_;
                float dist = d.magnitude();
                float step = landingSpeed * dt;
                // Snapping within one step's travel prevents overshooting: at 6 m/s and a 0.02 s
                // step that is 0.12 m.
                if (dist <= step) {
                    m->position_ = target;
                    m->velocity_ = {};
                    m->state_ = FlockMember::State::Landed;
                    t.SetLocalPosition(target);
                    // Dropping the height makes the bird sit level, and a straight descent keeps
                    // its previous rotation.
                    Vector3 flat{d.x, 0, d.z};
                    if (flat.sqrMagnitude() > 1e-6f) t.SetLocalRotation(Quaternion::LookRotation(flat));
                } else {
                    m->velocity_ = d / dist * landingSpeed;
                    m->position_ += m->velocity_ * dt;
                    t.SetLocalPosition(m->position_);
                    t.SetLocalRotation(Quaternion::LookRotation(m->velocity_));
                }
                break;
            }
            case FlockMember::State::TakingOff:
                m->position_ += m->velocity_ * dt;
                m->velocity_ += Vector3{0, 2.0f, 0} * dt;
                t.SetLocalPosition(m->position_);
                if (m->velocity_.sqrMagnitude() > 1e-6f) t.SetLocalRotation(Quaternion::LookRotation(m->velocity_));
                // TakeOff zeroed the timer, so the climb lasts about 1.5 s and gains 3 m/s upward
                // before flocking resumes.
                if (m->stateTime_ > 1.5f) {
                    m->state_ = FlockMember::State::Flying;
                    m->wanderTarget_ = randomPointInArea();
                }
                break;
        }
    }
}

}  // namespace rw
