#pragma once
// On the kill camera: while it is on, the HUD's card shows where the shot struck the deer. The shot
// is written to the hunt after the deer has fallen (in the same frame), so the card is filled at the
// end of the frame the camera comes on.
#include "engine/core/GameObject.h"
#include "game/play/ShotPlacement.h"

namespace rw {

class KillCameraCard : public Component {
    RW_COMPONENT(KillCameraCard)

public:
    Handle<ShotPlacement> card;  // inactive while the kill camera is off

    void OnEnable() override { pending_ = true; }
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool pending_ = false;
};

}  // namespace rw
