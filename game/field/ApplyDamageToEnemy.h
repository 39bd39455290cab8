#pragma once
// The trigger on the slow-motion bullet (a child of the visible bullet). When it meets a collider
// tagged "Flesh" it kills the level controller's Enemy in the slow-motion way, leaves an impact
// effect and hides the bullet. The bullet needs a kinematic Rigidbody so that it meets the deer's
// static capsule.
#include "engine/core/GameObject.h"

namespace rw {

class ApplyDamageToEnemy : public Component {
    RW_COMPONENT(ApplyDamageToEnemy)

public:
    static constexpr float kParticlesLifetime = 2;  // seconds of game time

    Handle<GameObject> particles;  // impact effect template; may be null

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rw
