#include "engine/physics/Physics.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

namespace {

// Colliders that are enabled on active objects, in or waiting for the world.
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> r;
    return r;
}

// The world's hit as the scripts see it: the collider, its object, where and how far.
void Report(const PhysicsWorld::RayHit& h, RaycastHit& hit) {
    // attach() stores the collider itself as the body's owner, which is what makes this cast
    // valid.
    auto* c = static_cast<Collider*>(h.owner);
    hit.collider = c;
    hit.gameObject = c ? c->gameObject() : nullptr;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
}

}  // namespace

void Physics::Register(Collider* c) {
    if (c->registryIndex_ >= 0) return;
    c->registryIndex_ = int(Registry().size());
    Registry().push_back(c);
}

// Removes in constant time by moving the last entry into the gap, so registry order is not stable:
// taking A out of [A, B, C] leaves [C, B], with C's index now 0.
void Physics::Unregister(Collider* c) {
    if (c->registryIndex_ < 0) return;
    auto& r = Registry();
    Collider* last = r.back();
    r[size_t(c->registryIndex_)] = last;
    last->registryIndex_ = c->registryIndex_;
    r.pop_back();
    // Has to come last: when c is itself the last entry, the line that updates
    // last->registryIndex_ writes to c too.
    c->registryIndex_ = -1;
}

// Leaves hit untouched when it returns false, whether nothing was struck or there is no world.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      TriggerHits triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    PhysicsWorld::RayHit h;
    if (!w->Raycast(origin, direction, maxDistance, layerMask, triggers == TriggerHits::Collide, h)) return false;
    Report(h, hit);
    return true;
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                          uint32_t layerMask, RaycastHit& hit, const Collider* ignore, TriggerHits triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    // A collider outside the world has no body to skip, so an empty id is passed in its place.
    PhysicsWorld::BodyId skip = ignore && ignore->inWorld() ? ignore->body_ : PhysicsWorld::BodyId{};
    PhysicsWorld::RayHit h;
    if (!w->SweepCapsule(point1, point2, radius, direction, maxDistance, layerMask, triggers == TriggerHits::Collide,
                         skip, h))
        return false;
    Report(h, hit);
    return true;
}

// Lets queries made between steps see objects where their transforms are now, without advancing
// the simulation.
void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        for (Collider* c : Registry()) c->sync(*w);
}

void Physics::Simulate(PhysicsWorld& world, float seconds) {
    for (Collider* c : Registry()) c->sync(world);
    world.Step(seconds);
    for (Collider* c : Registry()) {
        if (c->motion_ != PhysicsWorld::Motion::Dynamic || c->worldEpoch_ != world.epoch() || !world.Contains(c->body_))
            continue;
        Vector3 p;
        Quaternion r;
        world.GetPose(c->body_, p, r);
        Transform& t = c->transform();
        // A resting body, its transform untouched since the last pull: writing the same pose again
        // would only mark everything under it for recomputation.
        if (p == c->pulledPosition_ && r == c->pulledRotation_ && t.poseVersion() == c->pulledVersion_) continue;
        t.SetPositionAndRotation(p, r);
        // Compare against what the transform holds, so the next sync sees no teleport.
        c->syncedPosition_ = t.position();
        c->syncedRotation_ = t.rotation();
        c->syncedVersion_ = c->pulledVersion_ = t.poseVersion();
        c->pulledPosition_ = p;
        c->pulledRotation_ = r;
    }
    // Handlers may switch objects off or add colliders; each message re-checks both sides.
    for (const PhysicsWorld::PairEvent& e : world.TakeEvents()) Dispatch(world, e);
}

// Delivers one event to both sides, a first. An event is dropped whole if either body no longer
// has an owner.
void Physics::Dispatch(PhysicsWorld& world, const PhysicsWorld::PairEvent& e) {
    using Kind = PhysicsWorld::PairEvent::Kind;
    auto* a = static_cast<Collider*>(world.Owner(e.a));
    auto* b = static_cast<Collider*>(world.Owner(e.b));
    if (!a || !b) return;
    // Raw pointers would dangle if a handler destroyed either collider; the handles turn null and
    // live() notices.
    Handle<Collider> ha(a), hb(b);
    bool trigger = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerExit;
    bool enter = e.kind == Kind::TriggerEnter || e.kind == Kind::ContactEnter;

    // A side hears the message while its own collider is still in the world: one switched off or
    // destroyed by an earlier handler has left its overlaps, and its components hear nothing more.
    auto send = [&](const Handle<Collider>& self, PhysicsWorld::BodyId selfId, const Handle<Collider>& other,
                    bool isA) {
        auto live = [&] {
            GameObject* g = self ? self->gameObject() : nullptr;
            // Only the receiver's body must still be in the world; the other collider merely has
            // to exist, so it may be switched off and still be named in the message.
            return g && other && world.Contains(selfId) && g->activeInHierarchy() && !g->isDestroyQueued();
        };
        if (!live()) return;
        GameObject* g = self->gameObject();
        Collision collision;
        if (!trigger) {
            collision.collider = other;
            collision.gameObject = other->gameObject();
            collision.rigidbody = other->attachedRigidbody();
            if (enter) {
                collision.point = e.point;
                // The event is recorded from a's point of view, with the normal pointing from b to
                // a, so b gets the normal and the relative velocity negated.
                collision.normal = isA ? e.normal : -e.normal;
                collision.relativeVelocity = isA ? e.relativeVelocity : -e.relativeVelocity;
            }
        }
        // A snapshot, because a handler may add or remove components while the loop runs. One
        // added now does not hear this message, and one destroyed leaves a null handle that is
        // skipped.
        std::vector<Handle<Component>> targets;
        for (Component* c : g->GetComponents<Component>()) targets.emplace_back(c);
        for (const Handle<Component>& h : targets) {
            // Checked again before each component, since the previous handler may have disabled
            // the object or destroyed the other collider that is dereferenced below.
            if (!live()) return;
            Component* c = h.get();
            if (!c) continue;
            switch (e.kind) {
                case Kind::TriggerEnter: c->OnTriggerEnter(*other); break;
                case Kind::TriggerExit: c->OnTriggerExit(*other); break;
                case Kind::ContactEnter: c->OnCollisionEnter(collision); break;
                case Kind::ContactExit: c->OnCollisionExit(collision); break;
            }
        }
    };
    send(ha, e.a, hb, true);
    // Runs its own live() test, so if a's handlers switched b off, b hears nothing.
    send(hb, e.b, ha, false);
}

}  // namespace rw
