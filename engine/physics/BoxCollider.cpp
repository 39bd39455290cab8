/*
 * Stores a box's edge lengths and centre, and hands changes to the physics body through
 * shapeChanged().
 */
#include "engine/physics/BoxCollider.h"

#include <cassert>

namespace rw {

void BoxCollider::SetSize(Vector3 size) {
    assert(size.x > 0 && size.y > 0 && size.z > 0 && "BoxCollider: size must be positive");
    size_ = size;
    shapeChanged();
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace rw
