/*
 * Keeps the motion settings as plain fields and, after a change, has the colliders on the object
 * and its children run refreshMotion. Velocity is not stored here: it is read from and written to
 * the physics world through the collider that body() picks.
 */
#include "engine/physics/Rigidbody.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace rw {

// Component order decides, and the choice is made anew on each call, so switching a collider on or
// off can move the body to another one.
Collider* Rigidbody::body() const {
    for (Collider* c : gameObject()->GetComponents<Collider>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Rigidbody::refreshColliders() {
    if (!gameObject()) return;
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>()) c->refreshMotion();
}

void Rigidbody::SetMass(float kilograms) {
    assert(kilograms > 0 && "Rigidbody: mass must be positive");
    mass_ = kilograms;
    refreshColliders();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    refreshColliders();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    refreshColliders();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    refreshColliders();
}

Vector3 Rigidbody::velocity() const {
    Collider* c = body();
    // With no body in the world the velocity reads as zero, and SetVelocity drops its value rather
    // than keeping it for later.
    if (!c || !c->inWorld()) return {};
    return PhysicsWorld::Current()->GetVelocity(c->body_);
}

void Rigidbody::SetVelocity(Vector3 v) {
    Collider* c = body();
    if (c && c->inWorld()) PhysicsWorld::Current()->SetVelocity(c->body_, v);
}

void Rigidbody::OnEnable() { refreshColliders(); }
void Rigidbody::OnDisable() { refreshColliders(); }

}  // namespace rw
