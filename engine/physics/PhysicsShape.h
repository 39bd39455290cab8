#pragma once
// The geometry of one collider, in its object's local space (metres). Plain data: the world builds
// its own collision shape from it.
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/TriangleMesh.h"

namespace rw {

struct PhysicsShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;                // offset of the shape from the object's origin, metres
    Vector3 size{1, 1, 1};         // Box: full edge lengths, metres, each > 0
    float radius = 0.5f;           // Sphere, Capsule: metres, > 0
    float height = 2.0f;           // Capsule: tip to tip, metres, >= 0 (below 2 * radius it is a sphere)
    int direction = 1;             // Capsule: axis 0 = X, 1 = Y, 2 = Z
    std::shared_ptr<const TriangleMesh> mesh;  // Mesh: shared, must be valid()

    static PhysicsShape Box(Vector3 size, Vector3 center = {}) {
        PhysicsShape s; s.kind = Kind::Box; s.size = size; s.center = center; return s;
    }
    static PhysicsShape Sphere(float radius, Vector3 center = {}) {
        PhysicsShape s; s.kind = Kind::Sphere; s.radius = radius; s.center = center; return s;
    }
    static PhysicsShape Capsule(float radius, float height, int direction = 1, Vector3 center = {}) {
        PhysicsShape s; s.kind = Kind::Capsule; s.radius = radius; s.height = height;
        s.direction = direction; s.center = center; return s;
    }
    static PhysicsShape Mesh(std::shared_ptr<const TriangleMesh> mesh) {
        PhysicsShape s; s.kind = Kind::Mesh; s.mesh = std::move(mesh); return s;
    }
};

}  // namespace rw
