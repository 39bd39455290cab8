#include "game/field/EdgeClimbTriggerActivate.h"

namespace rw {

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}

}  // namespace rw
