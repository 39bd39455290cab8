#pragma once
// A trigger volume: the player walking in frightens the level's landed birds at once (no re-arm
// wait). Other colliders are ignored. The player's kinematic body is what makes it fire.
#include "engine/core/GameObject.h"

namespace rw {

class ScareTrigger : public Component {
    RW_COMPONENT(ScareTrigger)

public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rw
