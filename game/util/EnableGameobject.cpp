/*
 * Waits in a routine and tests `_Object` afterwards, so its value at that moment counts.
 */
#include "game/util/EnableGameobject.h"

namespace rw {

void EnableGameobject::OnEnable() { StartRoutine(waitThenShow()); }

Routine EnableGameobject::waitThenShow() {
    co_await WaitForSeconds(_time);
    if (_Object) _Object->SetActive(true);
}

}  // namespace rw
