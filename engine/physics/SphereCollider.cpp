/*
 * Stores the sphere's dimensions and calls shapeChanged() after each write, even when the value is
 * the same.
 */
#include "engine/physics/SphereCollider.h"

#include <cassert>

namespace rw {

void SphereCollider::SetRadius(float radius) {
    assert(radius > 0 && "SphereCollider: radius must be positive");
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace rw
