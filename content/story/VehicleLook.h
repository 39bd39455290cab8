#pragma once
// On a vehicle's control canvas: while the canvas is on, the mouse (captured, as on foot) and the pad's
// right stick look round the vehicle through its follow camera, which swings back behind a moment
// after the last look. The player's inverted-look setting applies. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class FollowCamera;

class VehicleLook : public Component {
    RW_COMPONENT(VehicleLook)
public:
    // Degrees of turn per look axis unit of mouse travel (the mouse gives 0.0125 units a point, so
    // 0.15 degrees a point) and per second of the stick held fully over.
    static constexpr float kMouseDegrees = 12;
    static constexpr float kStickDegreesPerSecond = 120;

    Handle<FollowCamera> camera;

    void Update() override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rw
