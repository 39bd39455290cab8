#pragma once
// Stages for looking at the figures up close, the same every run: an environment with a row of
// figures, each frozen at one moment of one pose, and a fixed camera on them. The art shots load
// them by name ("ArtStudioDucks", "ArtStudioDeer", "ArtStudioDeerNear", "ArtStudioDog",
// "ArtStudioVehicles", "ArtStudioPeople", "ArtStudioFace"); players never see them.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class ArtStudio {
public:
    struct Figure {
        std::string mesh, pose;
        float poseTime = 0.01f;  // seconds into the pose (0 would let the clock run it)
        Vector3 at;              // metres from the stage's spot: x across the view, z away from the camera
        float yaw = 90;          // degrees about up; 90 turns the figure side-on, facing right
        bool onWater = false;    // floats at the water level instead of standing on the ground
    };
    struct Stage {
        std::string name, environment;
        float shore = 0;  // metres from the water's edge to the spot: > 0 inland, < 0 out on the water
        Vector3 camera{0, 1.2f, -6}, lookAt{0, 0.6f, 0};
        float fieldOfView = 40;
        std::vector<Figure> figures;
    };
    static const std::vector<Stage>& Stages();
    // Registers every stage as a scene; call after the environments are registered.
    static void Register();
};

}  // namespace rw
