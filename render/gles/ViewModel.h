#pragma once
// The gun in the player's hands, drawn over the world from the main camera: the weapon in hand of
// the enabled weapon set whose view is that camera, held by the hands. Nothing while the weapon's
// model is hidden (a sniper scope is up), while the scene gives the model a mesh of its own, or
// when the camera is not the player's (cut-scenes, vehicles). The gun dips while it is being drawn
// and tilts while reloading, sways a little at rest, and kicks back and up with each shot, its
// muzzle flashing for the first frames. GPU-free, so it is tested headless.
#include <memory>
#include <optional>

#include "engine/visual/Mesh.h"
#include "render/gles/SceneBatcher.h"

namespace rw {

class Camera;

class ViewModel {
public:
    struct Draw {
        std::shared_ptr<const Mesh> weapon, hands;
        std::shared_ptr<const Mesh> flash;  // null but for the frames just after a shot
        SceneBatcher::Instance at;          // world placement of both (they share the camera-space frame)
        int catalogueIndex = 0;
    };
    // Vertical field of view the hands are drawn with, whatever the camera's zoom; degrees.
    static constexpr float kFieldOfView = 55;

    static std::optional<Draw> Find(const Camera& camera);
};

}  // namespace rw
