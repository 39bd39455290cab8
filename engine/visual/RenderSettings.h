#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace rw {

// A sky: gradient colours, fog and the sun.
struct SkyMaterial {
    std::string name;
    Color zenith{0.35f, 0.55f, 0.85f};
    Color horizon{0.75f, 0.85f, 0.95f};
    Color fog{0.7f, 0.8f, 0.9f};
    float fogDensity = 0.004f;
    Vector3 sunDirection{-0.4f, -0.8f, 0.45f};  // direction the light travels
    Color sunColor{1.0f, 0.95f, 0.85f};
    Color ambient{0.45f, 0.5f, 0.55f};
    float clouds = 0.3f;  // [0, 1]: how much of the sky the clouds cover
};

// Scene-wide look, set by the level controller or content.
class RenderSettings {
public:
    static std::shared_ptr<const SkyMaterial> skybox;
    static float waterLevel;  // metres; the renderer draws animated water here when hasWater
    static bool hasWater;
};

}  // namespace rw
