#pragma once
// On the jet-ski control canvas: while the canvas is on, drives its vehicle from the named controls
// every frame. Throttle: "Accelerate" (or "Forward") ahead, "Reverse" (or "Back") backs off, plus the
// stick's "Joystick Move Y"; steering: "Steer Right" / "Steer Left" (or "Right" / "Left") plus
// "Joystick Move X". Each input is clamped to [-1, 1]. Switching the canvas off lets go of both, so
// a ride that ends with a control held does not drive on. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class BikeController;

class JetSkiControls : public Component {
    RW_COMPONENT(JetSkiControls)
public:
    Handle<BikeController> vehicle;

    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rw
