#include "engine/physics/SphereCollider.h"

#include <cassert>

namespace rw {

void SphereCollider::setRadius(float radius) {
    assert(radius > 0 && "SphereCollider: radius must be positive");
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::setCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace rw
