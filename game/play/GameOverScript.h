#pragma once
// A failure zone: the player entering its trigger fails the level, once per zone, and the failure
// panel says why (`reason`, when set).
#include <string>

#include "engine/core/GameObject.h"

namespace rw {

class GameOverScript : public Component {
    RW_COMPONENT(GameOverScript)

public:
    bool isFailed = false;  // this zone has fired
    std::string reason;     // shown on the failure panel

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rw
