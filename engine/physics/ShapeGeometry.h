#pragma once
// Internal: exact closest-point queries on our shape descriptions, in the shape's own frame (its
// center at the origin). Kept apart from Bullet, whose distance queries work on margins.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsShape.h"

namespace rw {

class ShapeGeometry {
public:
    // Nearest point of the solid shape to `p` (p itself when inside; meshes are surfaces).
    static Vector3 ClosestPoint(const PhysicsShape& shape, Vector3 p);
    static Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace rw
