#pragma once
// Meets the level's trigger volumes and acts by their tag. On the player: "CarTrigger" and
// "JetskiTrigger" switch the volume off and put the player in the car or on the jet ski. On the car:
// "ExitVehical" ends the drive: the volume, the rig, the canvases and the companions go off,
// the CarArrival cut-scene starts, the car's parts go off, its engine stops, its body turns kinematic, the car
// camera goes off and the jungle music comes back. Other tags: nothing. Main thread.
#include "engine/core/GameObject.h"

namespace rw {

class PlayerTrigger_Script : public Component {
    RW_COMPONENT(PlayerTrigger_Script)
public:
    void OnTriggerEnter(Collider& other) override;

private:
    void endDrive(GameObject& trigger);
};

}  // namespace rw
