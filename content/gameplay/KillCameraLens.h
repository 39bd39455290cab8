#pragma once
// The kill camera's lens: each time the kill camera comes on at a fallen deer, the lens stands a few
// metres back along the line the shot came in on and a little above, looking at the body. The
// bullet flew that line, so no tree stands in it. On the lens, a child of the kill camera.
#include "engine/core/GameObject.h"

namespace rw {

class KillCameraLens : public Component {
    RW_COMPONENT(KillCameraLens)

public:
    float back = 4.5f;   // metres from the deer towards the shooter, > 0
    float up = 1.8f;     // metres above its feet
    float aimUp = 0.6f;  // the point looked at, metres above its feet

    void OnEnable() override;
};

}  // namespace rw
