#pragma once
// Frames the menu landscape with a slow drift: the camera swings from `origin` by up to `sway`
// (metres along its own right, up and forward) over `period` seconds of game time, always looking
// at `lookAt`. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rw {

class MenuCameraDrift : public Component {
    RW_COMPONENT(MenuCameraDrift)
public:
    Vector3 origin;
    Vector3 lookAt;
    Vector3 sway{6, 0.6f, 0};
    float period = 40;  // seconds, > 0

    // The camera position `t` seconds into the drift.
    Vector3 PositionAt(float t) const;
    void LateUpdate() override;
};

}  // namespace rw
