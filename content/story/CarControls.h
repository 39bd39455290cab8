#pragma once
// On the car's control canvas: while the canvas is on, drives its car from the named controls every
// frame. Gas: the "Accelerate" pedal, "Forward" (W, Up), the stick pushed ahead or the pad's right
// trigger; brake (held at a standstill it reverses): the "Brake" pedal, "Back" (S, Down), the stick
// pulled back or the left trigger; steering: "Steer Right" / "Steer Left", "Right" / "Left" and the
// stick's "Joystick Move X". Each input is clamped to its range. Switching the canvas off lets go
// of all three, so a drive that ends with a pedal held does not drive on. With a `keeper`, the
// steering goes through it, which keeps the car on its road. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class CarController;
class RoadKeeper;

class CarControls : public Component {
    RW_COMPONENT(CarControls)
public:
    Handle<CarController> vehicle;
    Handle<RoadKeeper> keeper;  // optional

    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rw
