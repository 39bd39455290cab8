#pragma once
// Capsule collider: a cylinder with half-sphere ends along one axis of its object. radius in metres
// (> 0); height tip to tip in metres (>= 0; below 2 * radius it is a sphere); direction 0 = X,
// 1 = Y (default), 2 = Z; center: offset in the object's space. Radius and height may change at any
// time, also while the collider is in the world.
#include "engine/physics/Collider.h"

namespace rw {

class CapsuleCollider : public Collider {
    RW_COMPONENT(CapsuleCollider)

public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    PhysicsShape localShape() const override { return PhysicsShape::Capsule(radius_, height_, direction_, center_); }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    Vector3 center_;
};

}  // namespace rw
