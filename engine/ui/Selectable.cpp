/*
 * Follows a press for drawing: going down records whether the control could be used, moves record
 * whether the pointer is over it, and lifting or disabling ends it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace rw {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

bool Selectable::over(const PointerEvent& e) const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt && rt->canvasRect().Contains(e.position);
}

void Selectable::OnPointerDown(const PointerEvent& e) {
    // Decided once, at the press: becoming interactable while held does not make it pressed.
    pressed_ = IsInteractable();
    over_ = over(e);
}

void Selectable::OnPointerMove(const PointerEvent& e) { over_ = over(e); }

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnDisable() { pressed_ = false; }

}  // namespace rw
