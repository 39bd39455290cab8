/*
 * A routine started on enable waits, then deactivates the very object it runs on.
 */
#include "game/util/DisablePanel.h"

namespace rw {

void DisablePanel::OnEnable() { StartRoutine(waitThenHide()); }

Routine DisablePanel::waitThenHide() {
    co_await WaitForSeconds(disableTime);
    gameObject()->SetActive(false);
}

}  // namespace rw
