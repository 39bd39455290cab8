/*
 * Keeps one physics body in step with a collider component. Enabling registers the collider and
 * adds its body to the current world, if there is one; otherwise a later sync adds it. Each sync
 * pushes only what differs from the synced fields: scale, pose and layer. Disabling, destroying or
 * freeing the collider removes the body and the registration. A body id counts only together with
 * the epoch of the world that issued it.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace rw {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

Collider::Collider(const Collider& o) : Component(o), trigger_(o.trigger_) {}

Collider::~Collider() {
    // Normally OnDisable has already left the world; a collider freed without it must not leave a
    // body that points back at freed memory.
    detach();
    Physics::Unregister(this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (inWorld()) PhysicsWorld::Current()->SetTrigger(body_, trigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The nearest Rigidbody decides: if it is disabled the result is null, even when an enabled
    // one sits higher up.
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* rb = g->GetComponent<Rigidbody>()) return rb->isActiveAndEnabled() ? rb : nullptr;
    return nullptr;
}

bool Collider::inWorld() const {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && worldEpoch_ == w->epoch() && w->Contains(body_);
}

PhysicsShape Collider::worldShape(Vector3 scale) const {
    PhysicsShape s = localShape();
    if (s.kind == PhysicsShape::Kind::Mesh) return s;
    Vector3 a = Abs(scale);
    // The offset takes the signed scale, so mirroring moves it to the other side, while sizes take
    // absolute values and stay positive.
    s.center = Vector3::Scale(s.center, scale);
    switch (s.kind) {
        case PhysicsShape::Kind::Box: s.size = Vector3::Scale(s.size, a); break;
        case PhysicsShape::Kind::Sphere: s.radius *= std::max(a.x, std::max(a.y, a.z)); break;
        case PhysicsShape::Kind::Capsule: {
            int d = s.direction;
            // The radius follows the larger of the two scales across the axis, the height the one
            // along it. With direction 1, radius 0.5, height 2 and scale (2, 3, 1), the radius
            // becomes 1 and the height 6.
            s.radius *= std::max(a[(d + 1) % 3], a[(d + 2) % 3]);
            s.height *= a[d];
            break;
        }
        case PhysicsShape::Kind::Mesh: break;
    }
    return s;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const Transform& t = transform();
    PhysicsShape s = worldShape(t.lossyScale());
    Quaternion r = t.rotation();
    Vector3 origin = t.position() + r * s.center;
    // Taken into the shape's own frame, relative to its centre rather than the object's origin.
    Vector3 local = r.Inverse() * (position - origin);
    return origin + r * ShapeGeometry::ClosestPoint(s, local);
}

// Leaves mass untouched when there is no Rigidbody, so the caller's default stands.
PhysicsWorld::Motion Collider::wantedMotion(float& mass) const {
    Rigidbody* rb = attachedRigidbody();
    if (!rb) return PhysicsWorld::Motion::Static;
    mass = rb->mass();
    // Only the one collider its Rigidbody names as its body, on the same object, can be dynamic;
    // others, such as those on child objects, are moved as kinematic.
    if (rb->gameObject() != gameObject() || rb->isKinematic() || rb->body() != this)
        return PhysicsWorld::Motion::Kinematic;
    return PhysicsWorld::Motion::Dynamic;
}

void Collider::attach(PhysicsWorld& world) {
    const Transform& t = transform();
    PhysicsWorld::BodyDesc d;
    d.shape = worldShape(t.lossyScale());
    // The id stays empty, so each later sync tries again until a mesh is set.
    if (d.shape.kind == PhysicsShape::Kind::Mesh && !d.shape.mesh) return;  // nothing to collide with yet
    d.position = t.position();
    d.rotation = t.rotation();
    d.motion = wantedMotion(d.mass);
    d.trigger = trigger_;
    d.layer = gameObject()->layer();
    if (Rigidbody* rb = attachedRigidbody()) {
        d.freezeRotation = rb->freezeRotation();
        d.useGravity = rb->useGravity();
    }
    d.owner = this;
    body_ = world.Add(d);
    worldEpoch_ = world.epoch();
    // Read back because the world may not grant the wanted motion: a mesh stays kinematic.
    motion_ = world.GetMotion(body_);
    syncedPosition_ = d.position;
    syncedRotation_ = d.rotation;
    syncedScale_ = t.lossyScale();
    syncedLayer_ = d.layer;
    syncedVersion_ = t.poseVersion();
    pulledVersion_ = 0;
}

void Collider::detach() {
    if (inWorld()) PhysicsWorld::Current()->Remove(body_);
    body_ = {};
    worldEpoch_ = 0;
}

void Collider::sync(PhysicsWorld& world) {
    if (worldEpoch_ != world.epoch() || !world.Contains(body_)) {
        attach(world);
        return;
    }
    const Transform& t = transform();
    // Most colliders stand still: their transform has not changed since the last push.
    if (const uint64_t version = t.poseVersion(); version != syncedVersion_) {
        syncedVersion_ = version;
        Vector3 scale = t.lossyScale();
        if (!(scale == syncedScale_)) {
            syncedScale_ = scale;
            world.SetShape(body_, worldShape(scale));
        }
        Vector3 p = t.position();
        Quaternion r = t.rotation();
        // The version also changes with scale alone, so the pose is compared before the body is
        // moved.
        if (!(p == syncedPosition_) || !(r == syncedRotation_)) {
            world.SetPose(body_, p, r);
            syncedPosition_ = p;
            syncedRotation_ = r;
        }
    }
    // Checked outside the version test, so a layer change reaches the body even when the transform
    // stands still.
    int layer = gameObject()->layer();
    if (layer != syncedLayer_) {
        world.SetLayer(body_, layer);
        syncedLayer_ = layer;
    }
}

void Collider::refreshMotion() {
    if (!inWorld()) return;
    PhysicsWorld& w = *PhysicsWorld::Current();
    float mass = 1;
    PhysicsWorld::Motion m = wantedMotion(mass);
    Rigidbody* rb = attachedRigidbody();
    w.SetFreezeRotation(body_, rb && rb->freezeRotation());
    w.SetUseGravity(body_, !rb || rb->useGravity());
    w.SetMotion(body_, m, mass);
    motion_ = w.GetMotion(body_);
}

void Collider::shapeChanged() {
    // Without a body, a registered collider joins now, as when a mesh collider receives its first
    // mesh.
    if (inWorld()) PhysicsWorld::Current()->SetShape(body_, worldShape(transform().lossyScale()));
    else if (registryIndex_ >= 0 && PhysicsWorld::Current())
        attach(*PhysicsWorld::Current());
}

void Collider::OnEnable() {
    Physics::Register(this);
    if (PhysicsWorld* w = PhysicsWorld::Current()) attach(*w);
    // The body may now belong to this collider rather than a later one on the same object.
    if (Rigidbody* rb = attachedRigidbody()) rb->refreshColliders();
}

void Collider::OnDisable() {
    detach();
    Physics::Unregister(this);
    if (Rigidbody* rb = attachedRigidbody()) rb->refreshColliders();
}

void Collider::OnDestroy() {
    detach();
    Physics::Unregister(this);
}

}  // namespace rw
