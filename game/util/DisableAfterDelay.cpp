/*
 * Starts the wait on enable and chooses the ending once it is over, so `IsDestroy` can still
 * change during the delay.
 */
#include "game/util/DisableAfterDelay.h"

namespace rw {

std::function<void(GameObject&)> DisableAfterDelay::menuPlayOutAnim;

void DisableAfterDelay::OnEnable() { StartRoutine(waitThenClose()); }

Routine DisableAfterDelay::waitThenClose() {
    co_await WaitForSecondsRealtime(delay);
    if (IsDestroy) {
        GameObject::Destroy(gameObject());
        co_return;
    }
    if (menuPlayOutAnim) menuPlayOutAnim(*gameObject());
}

}  // namespace rw
