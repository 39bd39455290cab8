/*
 * Stores a capsule's dimensions, axis and centre; the setters finish with shapeChanged() so that a
 * live body follows.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cassert>

namespace rw {

void CapsuleCollider::SetRadius(float radius) {
    assert(radius > 0 && "CapsuleCollider: radius must be positive");
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    assert(height >= 0 && "CapsuleCollider: height must not be negative");
    height_ = height;
    shapeChanged();
}

// The range matters because Collider::worldShape() uses the axis to index the object's scale.
void CapsuleCollider::SetDirection(int axis) {
    assert(axis >= 0 && axis <= 2 && "CapsuleCollider: direction is 0 (X), 1 (Y) or 2 (Z)");
    direction_ = axis;
    shapeChanged();
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace rw
