/*
 * A one-way switch: entering enables the other trigger, and an empty handle is ignored.
 */
#include "game/field/EdgeClimbTriggerActivate.h"

namespace rw {

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->SetEnabled(true);
}

}  // namespace rw
