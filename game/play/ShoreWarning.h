#pragma once
// The band of trigger boxes along the edge of a failure zone's water: while the player stands in it
// and the level is in play, the HUD's `WaterWarning` line shows, so the step that ends the hunt is
// never the first word of it. Main thread.
#include "engine/core/GameObject.h"

namespace rw {

class ShoreWarning : public Component {
    RW_COMPONENT(ShoreWarning)
public:
    bool playerNear() const { return inside_ > 0; }

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    int inside_ = 0;  // boxes of the band the player overlaps
};

}  // namespace rw
