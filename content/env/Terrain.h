#pragma once
// The ground of an environment: a heightfield shaped by noise hills, a rim of higher hills at the
// edges and the lake or river bed, with the meshes drawn and collided against. Metres, Y up, centred
// on the origin. Immutable once made; shared by the scene's objects.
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
    // Steepness at (x, z), degrees from horizontal.
    float SlopeAt(float x, float z) const;
    float waterLevel() const { return water_.level; }
    float size() const { return size_; }

    // The drawn ground, vertex-coloured: sand at the shore, grass, dirt on the slopes.
    std::shared_ptr<Mesh> BuildMesh() const;
    // The water surface over every grid cell that dips below the level. Vertex alpha is the shore
    // factor (1 at the edge, 0 in deep water), which the water shader turns into foam and shallows.
    std::shared_ptr<Mesh> BuildWaterMesh() const;
    // The ground for the physics world and the navigation bake.
    std::shared_ptr<TriangleMesh> BuildCollisionMesh() const;

private:
    float shapeHeight(float x, float z) const;
    Vector3 gridPoint(int i, int j) const;

    EnvironmentData::Terrain t_;
    EnvironmentData::Water water_;
    uint32_t seed_;
    float size_;
    int n_;                       // cells per side
    std::vector<float> heights_;  // (n+1)^2 samples
};

}  // namespace rw
