#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class Camera : public Component {
    RW_COMPONENT(Camera)
public:
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.1f;  // metres, > 0
    float farClipPlane = 1500;   // metres, > nearClipPlane
    float depth = 0;             // higher draws on top
    void OnEnable() override;
    void OnDisable() override;
    // The enabled camera tagged "MainCamera" (else the deepest enabled camera), or null.
    static Camera* main();
    static const std::vector<Camera*>& all();
};

}  // namespace rw
