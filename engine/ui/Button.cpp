/*
 * Pointer clicks and scripted clicks share one path, which checks IsInteractable before any
 * listener runs.
 */
#include "engine/ui/Button.h"

namespace rw {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace rw
