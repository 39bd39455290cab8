#include "kits/fps/FpsWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Wiring.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsPlayer.h"

namespace rw {
namespace {

// Gap kept between the capsule and what it touches, so the next sweep does not start in contact.
constexpr float kSkin = 0.02f;

}  // namespace

void FpsWalker::Awake() {
    capsule_ = gameObject()->GetComponent<CapsuleCollider>();
    Wiring::Require(*this, capsule_.get() != nullptr, "a CapsuleCollider beside it to move in");
}

void FpsWalker::Start() {
    // Ground and walls built in the same frame must be in the world before the first step moves us.
    Physics::SyncTransforms();
}

bool FpsWalker::sweep(Vector3 position, Vector3 direction, float distance, float& travel, Vector3& normal) const {
    const CapsuleCollider* c = capsule_.get();
    float r = c->radius();
    float half = std::max(c->height() * 0.5f - r, 0.0f);
    Vector3 base = position + c->center();
    RaycastHit hit;
    if (!Physics::CapsuleCast(base + Vector3::up() * half, base - Vector3::up() * half, r, direction, distance + kSkin,
                              collideMask, hit, c))
        return false;
    // The cast reached kSkin further than asked, and that gap is taken off here: a hit at 0.50
    // allows 0.48, and one at 0.01 allows 0 instead of a step backwards.
    travel = std::clamp(hit.distance - kSkin, 0.0f, distance);
    normal = hit.normal;
    return true;
}

// Returns where the capsule ends up after at most four casts, each spending part of `delta` and
// turning the rest along the surface met. What is left after the fourth is dropped, which bounds
// the work in a tight corner.
Vector3 FpsWalker::moveAndSlide(Vector3 position, Vector3 delta, bool horizontal, Sweep& last) {
    const float walkable = std::cos(slopeLimit * kDeg2Rad);
    for (int i = 0; i < 4; ++i) {
        float dist = delta.magnitude();
        if (dist < 1e-6f) break;
        Vector3 dir = delta / dist;
        float travel = 0;
        Vector3 n;
        if (!sweep(position, dir, dist, travel, n)) {
            position += delta;
            break;
        }
        position += dir * travel;
        Vector3 rest = dir * (dist - travel);
        // A steep face is a wall to a walker: slide along it, never up it.
        if (horizontal && n.y < walkable) {
            // With a 45 degree limit, a normal of (0.8, 0.6, 0) is too steep and becomes (1, 0,
            // 0), so the remaining motion gains no height.
            n.y = 0;
            n = n.normalized();
            if (n.sqrMagnitude() < 1e-6f) break;
        }
        // Removes the part of the motion that runs into the surface. On a walkable normal of
        // (-0.6, 0.8, 0), a rest of (0.1, 0, 0) becomes (0.064, 0.048, 0), which is how walking
        // climbs a slope.
        rest -= n * Vector3::Dot(rest, n);
        last = {true, n};
        delta = rest;
    }
    return position;
}

bool FpsWalker::waterTooDeep(Vector3 feet) const {
    constexpr float kProbeHeight = 0.5f;
    RaycastHit water;
    Vector3 origin = feet + Vector3::up() * kProbeHeight;
    if (!Physics::Raycast(origin, Vector3::down(), kProbeHeight + wadeDepth + 50, collideMask, water,
                          TriggerHits::Collide))
        return false;
    GameObject* surface = water.gameObject.get();
    if (!surface || !surface->CompareTag("Water")) return false;
    // A solid water surface hides how deep it is, so it counts as deep.
    if (const Collider* c = water.collider.get(); !c || !c->isTrigger()) return true;
    // The second ray starts just under the surface and looks for a bottom. With wadeDepth 0.6,
    // ground 0.5 m down is found and can be waded, while ground 1 m down is missed and counts as
    // too deep.
    RaycastHit ground;
    Vector3 below = water.point + Vector3::down() * 0.01f;
    return !Physics::Raycast(below, Vector3::down(), wadeDepth + 0.01f, collideMask, ground);
}

// Call it while crouched: it sweeps the capsule at its current size upwards by the height it would
// gain, 0.8 m with the defaults.
bool FpsWalker::roomToStand(Vector3 position) const {
    float travel = 0;
    Vector3 n;
    return !sweep(position, Vector3::up(), standHeight - crouchHeight, travel, n);
}

void FpsWalker::setCrouched(bool crouched) {
    crouched_ = crouched;
    float h = crouched ? crouchHeight : standHeight;
    // The centre sits at half the height so that the bottom stays at the object's origin and the
    // feet do not shift.
    capsule_->SetHeight(h);
    capsule_->SetCenter({0, h * 0.5f, 0});
    if (GameObject* v = view.get(); v && v->parent() == gameObject()) {
        Vector3 p = v->transform().localPosition();
        p.y = crouched ? eyeCrouch : eyeStand;
        v->transform().SetLocalPosition(p);
    }
}

void FpsWalker::Update() {
    if (FpsInput* in = input.get(); in && in->jumpPress) jumpQueued_ = true;
}

void FpsWalker::FixedUpdate() {
    if (!capsule_) return;
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    FpsInput* in = input.get();
    if (auto* player = gameObject()->GetComponent<FpsPlayer>(); player && player->isRestarting()) in = nullptr;
    Vector3 pos = transform().position();

    bool wantCrouch = in && in->crouchHold;
    if (wantCrouch && !crouched_) setCrouched(true);
    else if (!wantCrouch && crouched_ && roomToStand(pos))
        setCrouched(false);

    Vector2 move = in ? Vector2{in->moveX, in->moveY} : Vector2{};
    if (move.sqrMagnitude() > 1) move = move.normalized();
    float speed = crouched_ ? crouchSpeed : (in && in->sprintHold && move.y > 0 ? sprintSpeed : walkSpeed);
    const Transform& basis = view ? view->transform() : transform();
    Vector3 right = Vector3::ProjectOnPlane(basis.right(), Vector3::up()).normalized();
    if (right.sqrMagnitude() < 1e-6f) right = Vector3::right();
    Vector3 forward = Vector3::Cross(right, Vector3::up());
    Vector3 wish = (right * move.x + forward * move.y) * speed;
    velocity_.x = wish.x;
    velocity_.z = wish.z;
    bool jump = jumpQueued_ || (in && in->jumpPress);
    jumpQueued_ = false;
    if (grounded_ && in && jump && !crouched_) {
        velocity_.y = jumpSpeed;
        grounded_ = false;
    } else if (grounded_) {
        velocity_.y = 0;
    } else {
        velocity_.y -= gravity * dt;
    }

    Vector3 step{velocity_.x * dt, 0, velocity_.z * dt};
    if (float len = step.magnitude(); len > 1e-6f) {
        Vector3 lead = pos + step / len * (capsule_->radius() + len);
        if (waterTooDeep(lead)) step = {};
    }
    Sweep last;
    // A walker on the ground steps over what its own feet touch (a seam of the ground's mesh, a
    // pebble): the stride is taken a little higher, and the settle below sets it back down.
    const Vector3 before = pos;
    float lift = 0;
    if (grounded_ && step.sqrMagnitude() > 1e-12f) {
        float travel = 0;
        Vector3 n;
        lift = sweep(pos, Vector3::up(), stepUp, travel, n) ? travel : stepUp;
        pos.y += lift;
    }
    pos = moveAndSlide(pos, step, true, last);

    const float walkable = std::cos(slopeLimit * kDeg2Rad);
    bool wasGrounded = grounded_;
    grounded_ = false;
    float vy = velocity_.y * dt;
    float travel = 0;
    Vector3 n;
    if (vy > 0) {
        if (sweep(pos, Vector3::up(), vy, travel, n)) {
            pos.y += travel;
            velocity_.y = 0;
        } else {
            pos.y += vy;
        }
    } else {
        // While on the ground, follow it down slopes and small drops instead of hopping off.
        float down = -vy + (wasGrounded ? stepDown : 0) + lift;
        if (down > 0 && sweep(pos, Vector3::down(), down, travel, n)) {
            pos.y -= travel;
            if (n.y >= walkable) {
                grounded_ = true;
                velocity_.y = 0;
            } else if (lift > 0 && travel < lift) {
                // The raised stride landed on ground too steep to walk: it is not taken.
                pos = before;
                grounded_ = wasGrounded;
                velocity_.y = 0;
            } else {
                Vector3 rest = Vector3::down() * (down - travel);
                pos = moveAndSlide(pos, rest - n * Vector3::Dot(rest, n), false, last);
            }
        } else {
            pos.y += vy - lift;
        }
    }
    transform().SetPosition(pos);
}

}  // namespace rw
