/*
 * Delays a weapon hide with a routine and hands visibility back through the `turned` flag of
 * WeaponHide.
 */
#include "game/util/HiderInTime.h"

#include "engine/core/Log.h"
#include "engine/visual/MeshRenderer.h"
#include "game/util/WeaponHide.h"

namespace rw {

void HiderInTime::hide(float t) {
    Log::Trace("hide");
    StartRoutine(hideAfter(t));
}

void HiderInTime::restore() {
    if (auto* rule = gameObject()->GetComponent<WeaponHide>()) rule->turned = true;
}

Routine HiderInTime::hideAfter(float t) {
    co_await WaitForSeconds(t);
    // Cleared along with hiding the mesh: with `turned` still set, the rule's next Update could
    // show the mesh again.
    if (auto* rule = gameObject()->GetComponent<WeaponHide>()) rule->turned = false;
    if (auto* mesh = gameObject()->GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace rw
