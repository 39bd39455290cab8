#pragma once
// A trigger volume at the car: when a collider tagged "Player" enters, switches itself off and
// puts the player behind the wheel (rig and dog off, car camera and car controls on). Music, the
// father and the car's parts are left as they are. Main thread.
#include "engine/core/GameObject.h"

namespace rw {

class CarIn_Trigger : public Component {
    RW_COMPONENT(CarIn_Trigger)
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rw
