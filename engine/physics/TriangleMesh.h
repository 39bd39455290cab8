#pragma once
// Triangle soup for mesh colliders (terrain, rocks). Vertices in the object's local space, metres;
// three indices per triangle, winding does not matter (both faces collide). Shared, immutable once
// handed to a collider: the physics world reads it for as long as any collider uses it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;  // size a multiple of 3, each < vertices.size()

    size_t triangleCount() const { return indices.size() / 3; }
    // False when the index list is not whole triangles or points past the vertices.
    bool valid() const;
};

}  // namespace rw
