#pragma once
// On the boat or jet ski (beside its EnterExitVehical and the kit's BikeController): what the ride
// meets on the water.
//   a trigger named "BoatDestination": the ride ends; the trigger goes off, the rig, the canvases and
//     the companions go off, the BoatArrival cut-scene starts, the vehicle's parts go off, the lake music plays;
//   a trigger named "BoatCheckPoint": its parent object goes off and `SoundClip` plays once on the
//     level controller's effects source;
//   any other trigger: nothing.
// While the hull touches anything tagged "Ground" the kit's forward speed limit is kShoreSpeedLimit,
// and kOpenWaterSpeedLimit once it touches none. Main thread.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class BoatTriggerScript : public Component {
    RW_COMPONENT(BoatTriggerScript)
public:
    static constexpr float kShoreSpeedLimit = 5;        // m/s
    static constexpr float kOpenWaterSpeedLimit = 100;  // m/s

    AudioClipPtr SoundClip;  // checkpoint sound

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void applySpeedLimit();
    std::vector<Handle<Collider>> shore_;  // "Ground" colliders the hull touches now
};

}  // namespace rw
