/*
 * Gathers ground and obstacle meshes into one shared triangle list for a bake. The public calls
 * funnel into add, which copies the vertices, rebases the indices, flags each triangle as ground
 * or not and widens the overall bounds. Obstacles are also recorded as a Solid, a contiguous
 * triangle range with its own bounds, so that the baker can handle each one as a whole.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace rw {

void NavGeometry::AddGround(std::span<const Vector3> vertices, std::span<const int> indices) {
    add(vertices, indices, true);
}

void NavGeometry::AddObstacle(std::span<const Vector3> vertices, std::span<const int> indices) {
    add(vertices, indices, false);
}

void NavGeometry::AddObstacleBox(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    assert(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0 && "NavGeometry: box extents must be positive");
    std::array<Vector3, 8> corners;
    // The bits of i pick the sign per axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
    // (binary 101) is +x, -y, +z. kFaces relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                      (i & 4) ? halfExtents.z : -halfExtents.z};
        corners[i] = center + rotation * local;
    }
    // Obstacles are rasterised as solid spans whatever their winding, so face order is free.
    static constexpr std::array<int, 36> kFaces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                   2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    add(corners, kFaces, false);
}

void NavGeometry::add(std::span<const Vector3> vertices, std::span<const int> indices, bool ground) {
    assert(indices.size() % 3 == 0 && "NavGeometry: indices must come in threes");
    // Taken before the new vertices are appended. With 4 vertices (12 floats) stored, the caller's
    // index 2 becomes 6.
    const int base = static_cast<int>(vertices_.size() / 3);
    // triangleCount() must be read before areas_ grows below, so that the range starts at this
    // mesh's first triangle.
    Solid solid{triangleCount(), static_cast<int>(indices.size() / 3), {1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (int i : indices) {
        assert(i >= 0 && static_cast<size_t>(i) < vertices.size() && "NavGeometry: index out of range");
        const Vector3 v = vertices[static_cast<size_t>(i)];
        solid.min = {std::min(solid.min.x, v.x), std::min(solid.min.y, v.y), std::min(solid.min.z, v.z)};
        solid.max = {std::max(solid.max.x, v.x), std::max(solid.max.y, v.y), std::max(solid.max.z, v.z)};
        indices_.push_back(base + i);
    }
    for (Vector3 v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // Bounds from used vertices only, so stray ones cannot widen the baked area.
    if (!indices.empty()) {
        min_ = {std::min(min_.x, solid.min.x), std::min(min_.y, solid.min.y), std::min(min_.z, solid.min.z)};
        max_ = {std::max(max_.x, solid.max.x), std::max(max_.y, solid.max.y), std::max(max_.z, solid.max.z)};
    }
    areas_.insert(areas_.end(), indices.size() / 3, ground);
    // An obstacle without triangles is not recorded, so no Solid keeps the inverted starting
    // bounds.
    if (ground) groundTriangles_ += solid.triangleCount;
    else if (solid.triangleCount > 0) solids_.push_back(solid);
}

}  // namespace rw
