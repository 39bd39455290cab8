/*
 * Starts a real-time wait on enable, then tests `obj` and switches it off.
 */
#include "game/util/hideGameObjectCustom.h"

namespace rw {

void hideGameObjectCustom::OnEnable() { StartRoutine(waitThenHide()); }

Routine hideGameObjectCustom::waitThenHide() {
    co_await WaitForSecondsRealtime(time);
    if (obj) obj->SetActive(false);
}

}  // namespace rw
