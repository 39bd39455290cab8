/*
 * Deactivates its own object when an animation event calls in.
 */
#include "game/field/AnimationEvents.h"

#include "engine/core/Log.h"

namespace rw {

void AnimationEvents::De_ActiveObject() {
    Log::Trace("Off");
    gameObject()->SetActive(false);
}

}  // namespace rw
