#pragma once
// Sphere collider. radius in metres (> 0), center: offset in the object's space.
#include "engine/physics/Collider.h"

namespace rw {

class SphereCollider : public Collider {
    RW_COMPONENT(SphereCollider)

public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    PhysicsShape localShape() const override { return PhysicsShape::Sphere(radius_, center_); }

private:
    float radius_ = 0.5f;
    Vector3 center_;
};

}  // namespace rw
