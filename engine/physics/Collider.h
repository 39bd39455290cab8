#pragma once
// Base of the collider components (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider).
// A collider is in the physics world while it is enabled on an active object; disabled, deactivated
// or destroyed, it can no longer be struck and its overlaps end without exit messages.
//
// Layer and tag are its object's. Without a Rigidbody on its object or a parent it is static: it
// follows its object's transform at each fixed step but never meets other static colliders.
// Scale: primitives take their object's world scale (absolute values); MeshCollider ignores scale.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace rw {

class Rigidbody;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o);  // settings only; the copy makes its own body
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // The Rigidbody on this object or the nearest parent that has one, enabled, or null.
    Rigidbody* attachedRigidbody() const;
    // Nearest point of this collider (at its object's current pose) to `position`, world space;
    // the position itself when it is inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // True while it is in the physics world (enabled, active, and a world exists).
    bool inWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape as the subclass's fields describe it, before the object's scale.
    virtual PhysicsShape localShape() const = 0;
    // Subclasses call this when a field that shapes the collider changes.
    void shapeChanged();

private:
    friend class Physics;
    friend class Rigidbody;

    PhysicsShape worldShape(Vector3 scale) const;
    void attach(PhysicsWorld& world);
    void detach();
    void sync(PhysicsWorld& world);
    PhysicsWorld::Motion wantedMotion(float& mass) const;
    void refreshMotion();

    bool trigger_ = false;
    // Physics layer state; never copied.
    PhysicsWorld::BodyId body_;
    uint64_t worldEpoch_ = 0;
    int registryIndex_ = -1;
    PhysicsWorld::Motion motion_ = PhysicsWorld::Motion::Static;
    Vector3 syncedPosition_, syncedScale_;
    Quaternion syncedRotation_;
    int syncedLayer_ = 0;
    // The transform's pose version when last pushed or pulled, and when last pulled with the pose
    // then read back from a dynamic body.
    uint64_t syncedVersion_ = 0, pulledVersion_ = 0;
    Vector3 pulledPosition_;
    Quaternion pulledRotation_;
};

}  // namespace rw
