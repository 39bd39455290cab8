#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/visual/Mesh.h"

namespace rw {

class MeshRenderer : public Component {
    RW_COMPONENT(MeshRenderer)
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool blobShadow = false;  // a soft dark disc under the object on the ground
    // Never moves, turns or changes mesh after its scene is built: the renderer merges it with the
    // other static meshes of the same material into one draw.
    bool isStatic = false;
    // Optional, static renderers only: a cheaper mesh of the same shape, drawn instead of `mesh`
    // where the object stands far from the camera.
    std::shared_ptr<const Mesh> farMesh;
    // Pose hint for procedural figures (e.g. "flap", "dead", "run"); the renderer interprets it.
    std::string pose;
    float poseTime = 0;  // seconds into the pose, for looping motions
};

}  // namespace rw
