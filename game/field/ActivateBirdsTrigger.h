#pragma once
// A trigger volume that lets the level's flocks loose: the first collider to enter it (any at all)
// switches on the flock spawner and the landing controller, and the trigger switches itself off.
#include "engine/core/GameObject.h"

namespace rw {

class ActivateBirdsTrigger : public Component {
    RW_COMPONENT(ActivateBirdsTrigger)

public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rw
