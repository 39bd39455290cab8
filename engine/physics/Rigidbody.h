#pragma once
// Makes its object's colliders move under physics. The first enabled collider on the same object is
// the body: dynamic (gravity, contacts; its pose is written back to the transform after each fixed
// step) unless isKinematic. Further colliders on the object and colliders on children follow their
// transforms as kinematic bodies. Without a collider on its object a Rigidbody does nothing.
// A kinematic body is moved only through its transform; it still meets triggers and pushes bodies.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rw {

class Collider;

class Rigidbody : public Component {
    RW_COMPONENT(Rigidbody)

public:
    float mass() const { return mass_; }
    void SetMass(float kilograms);  // > 0
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Keeps the body upright: contacts and torques no longer turn it.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Linear velocity in m/s, world space. Setting it affects a dynamic body only.
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    Collider* body() const;  // the collider that carries the body, or null
    void refreshColliders();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
};

}  // namespace rw
