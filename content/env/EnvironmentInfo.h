#pragma once
// On the root object "Environment" of an environment scene: what other scenes need to know about
// the ground. The gameplay scene reads it to place things on the ground and to bake the walkable
// mesh from `navGeometry` (ground triangles plus tree and rock obstacles).
#include <memory>

#include "content/env/Terrain.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavGeometry.h"

namespace rw {

class EnvironmentInfo : public Component {
    RW_COMPONENT(EnvironmentInfo)
public:
    std::shared_ptr<const Terrain> terrain;
    std::shared_ptr<const NavGeometry> navGeometry;

    // Ground height at (x, z), metres; 0 without a terrain.
    float GroundHeight(float x, float z) const { return terrain ? terrain->HeightAt(x, z) : 0.0f; }
    float waterLevel() const { return terrain ? terrain->waterLevel() : 0.0f; }
    // The environment of the loaded scenes, or null.
    static EnvironmentInfo* Find();
};

}  // namespace rw
