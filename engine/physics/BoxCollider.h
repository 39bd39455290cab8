#pragma once
// Box collider. size: full edge lengths in metres (each > 0), center: offset in the object's space.
#include "engine/physics/Collider.h"

namespace rw {

class BoxCollider : public Collider {
    RW_COMPONENT(BoxCollider)

public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    PhysicsShape localShape() const override { return PhysicsShape::Box(size_, center_); }

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_;
};

}  // namespace rw
