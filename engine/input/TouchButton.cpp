/*
 * Follows the one pointer that holds the button and passes its press and release to Input under a
 * source of its own.
 */
#include "engine/input/TouchButton.h"

namespace rw {

void TouchButton::OnPointerDown(const PointerEvent& e) {
    if (pointer_ != kNone) return;  // a second finger on a held button changes nothing
    if (source_ == 0) source_ = Input::NewSource();
    pointer_ = e.pointerId;
    Input::SetButton(buttonName, source_, true);
    onDown.Invoke();
}

void TouchButton::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) release();
}

void TouchButton::release() {
    if (pointer_ == kNone) return;
    // Cleared before the callbacks, so a nested release from onUp returns at once.
    pointer_ = kNone;
    Input::SetButton(buttonName, source_, false);
    onUp.Invoke();
}

}  // namespace rw
