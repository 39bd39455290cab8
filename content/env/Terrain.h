#pragma once
// The ground of an environment: a heightfield shaped by noise hills, a rim of higher hills at the
// edges and the lake or river bed, with the meshes drawn and collided against. Metres, Y up, centred
// on the origin. Immutable once made; shared by the scene's objects.
//
// The rim hills, far from any water, are seen only from afar: there the mesh takes every other grid
// line (blocks of 2 x 2 cells), stitched to the fine cells beside them so no crack opens. HeightAt
// follows the same triangles, so what stands on the ground stands on the drawn ground.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/env/EnvironmentData.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/visual/Mesh.h"

namespace rw {

class Terrain {
public:
    explicit Terrain(const EnvironmentData& data);

    // Ground height at (x, z); outside the square the edge height continues.
    float HeightAt(float x, float z) const;
    // Signed distance to the water's edge at (x, z): negative in the water, metres (approximate for
    // lakes, exact for rivers).
    float WaterDistance(float x, float z) const;
    // Distance from (x, z) to the nearest road's edge, metres (negative on the road; huge without roads).
    float RoadDistance(float x, float z) const;
    // Steepness at (x, z), degrees from horizontal.
    float SlopeAt(float x, float z) const;
    float waterLevel() const { return water_.level; }
    const std::vector<EnvironmentData::Road>& roads() const { return roads_; }
    float size() const { return size_; }

    // The drawn ground, vertex-coloured: sand at the shore, grass, dirt on the slopes.
    std::shared_ptr<Mesh> BuildMesh() const;
    // The water surface over every grid cell that dips below the level. Vertex alpha is the shore
    // factor (1 at the edge, 0 in deep water), which the water shader turns into foam and shallows.
    std::shared_ptr<Mesh> BuildWaterMesh() const;
    // The roads as ribbons laid a few centimetres over the drawn ground, vertex-coloured dirt; empty
    // without roads.
    std::shared_ptr<Mesh> BuildRoadMesh() const;
    // The ground for the physics world and the navigation bake.
    std::shared_ptr<TriangleMesh> BuildCollisionMesh() const;
    // The same from the drawn ground already built, which it follows triangle for triangle.
    static std::shared_ptr<TriangleMesh> CollisionMeshOf(const Mesh& drawn);

    // Whether the 2 x 2 block of cells at block (bi, bj) is drawn coarse; false outside the grid.
    bool CoarseBlock(int bi, int bj) const;

private:
    using GridTriangle = std::array<std::array<int, 2>, 3>;  // grid points (i, j), drawn winding
    // The triangles over one cell: at most 8, a coarse block stitched on all four sides.
    struct GridTriangles {
        std::array<GridTriangle, 8> items;
        int count = 0;
        void push_back(const GridTriangle& t) { items[static_cast<size_t>(count++)] = t; }
        const GridTriangle* begin() const { return items.data(); }
        const GridTriangle* end() const { return items.data() + count; }
    };
    float shapeHeight(float x, float z) const;
    float naturalHeight(float x, float z) const;  // the shape before the roads level it
    Vector3 gridPoint(int i, int j) const;
    // The triangles covering cell (i, j): its own two when fine, else those of its coarse block.
    GridTriangles cellTriangles(int i, int j) const;
    void blockTriangles(int bi, int bj, GridTriangles& out) const;

    EnvironmentData::Terrain t_;
    EnvironmentData::Water water_;
    std::vector<EnvironmentData::Road> roads_;
    uint32_t seed_;
    float size_;
    int n_;                        // cells per side
    std::vector<float> heights_;   // (n+1)^2 samples
    int blocks_ = 0;               // blocks per side: n / 2
    std::vector<uint8_t> coarse_;  // blocks_^2 flags
};

}  // namespace rw
