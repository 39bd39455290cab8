#pragma once
// The input of a bake: ground that may be walked on and obstacles that never can be. Metres, Y up.
// Copies what it is given; the caller keeps ownership of its own buffers.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class NavGeometry {
public:
    // Walkable where a triangle is no steeper than the bake's slope limit. Winding does not matter.
    // indices: three per triangle, each < vertices.size().
    void AddGround(std::span<const Vector3> vertices, std::span<const int> indices);
    // One solid obstacle: in every column it covers it fills everything from its lowest to its highest
    // surface, so a closed mesh has no walkable hollow inside. Its own faces are never walkable.
    void AddObstacle(std::span<const Vector3> vertices, std::span<const int> indices);
    // A box obstacle; halfExtents in metres along the box's own axes.
    void AddObstacleBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity());

    bool empty() const { return triangleCount() == 0; }
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    int groundTriangleCount() const { return groundTriangles_; }
    // Valid only when not empty.
    Vector3 boundsMin() const { return min_; }
    Vector3 boundsMax() const { return max_; }

    // The triangles of one obstacle, and its bounds.
    struct Solid {
        int firstTriangle = 0, triangleCount = 0;
        Vector3 min, max;
        bool operator==(const Solid&) const = default;
    };
    bool operator==(const NavGeometry&) const = default;

    // Flat x,y,z per vertex and three indices per triangle, in the layout the baker reads. Ground
    // triangles are those not inside any solid's range.
    const std::vector<float>& vertexData() const { return vertices_; }
    const std::vector<int>& indexData() const { return indices_; }
    const std::vector<bool>& groundFlags() const { return areas_; }
    const std::vector<Solid>& solids() const { return solids_; }

private:
    void add(std::span<const Vector3> vertices, std::span<const int> indices, bool ground);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<bool> areas_;
    std::vector<Solid> solids_;
    int groundTriangles_ = 0;
    Vector3 min_{1e30f, 1e30f, 1e30f}, max_{-1e30f, -1e30f, -1e30f};
};

}  // namespace rw
