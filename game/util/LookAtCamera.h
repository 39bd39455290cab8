#pragma once
// Turns its object so that its forward axis points at a camera, world up as up: once at start when
// `lookOnlyOnAwake` is set, otherwise every frame. The camera is the scene's main camera when not set.
#include "engine/core/GameObject.h"
#include "engine/visual/Camera.h"

namespace rw {

class LookAtCamera : public Component {
    RW_COMPONENT(LookAtCamera)
public:
    Handle<Camera> lookAtCamera;
    bool lookOnlyOnAwake = false;

    void LookCam();
    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override { lookAtCamera = map.Remap(lookAtCamera); }
};

}  // namespace rw
