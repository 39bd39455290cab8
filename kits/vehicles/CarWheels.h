#pragma once
// Turns a car's wheels as it drives: every wheel rolls by the distance the car covered over the
// wheel's radius (backward when it reverses), and the front pair turn with the steering. The wheels
// are child objects placed at their hubs, the axle along their own x; this sets only their local
// rotation. Degrees; metres; game time, so a paused car's wheels stand still.
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/vehicles/CarController.h"

namespace rw {

class CarWheels : public Component {
    RW_COMPONENT(CarWheels)
public:
    Handle<CarController> car;  // the car on this object when unset
    std::vector<Handle<GameObject>> front, rear;
    float radius = 0.42f;      // metres, > 0
    float maxSteerAngle = 32;  // degrees the front wheels turn at full steer

    // Degrees each wheel has rolled, in [0, 360), and the front wheels' steering angle now.
    float rollAngle() const { return roll_; }
    float steerAngle() const { return steer_; }

    void LateUpdate() override;

private:
    float roll_ = 0, steer_ = 0;
};

}  // namespace rw
