#pragma once
// A failure zone: the player entering its trigger fails the level, once per zone.
#include "engine/core/GameObject.h"

namespace rw {

class GameOverScript : public Component {
    RW_COMPONENT(GameOverScript)

public:
    bool isFailed = false;  // this zone has fired

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rw
