/*
 * Turns the drags of one pointer into axis deltas: the first press claims the pad, and other
 * pointers are ignored until that one lifts or the pad is disabled.
 */
#include "engine/input/TouchPad.h"

#include "engine/input/Input.h"

namespace rw {

void TouchPad::OnPointerDown(const PointerEvent& e) {
    if (pointer_ == kNone) pointer_ = e.pointerId;
}

void TouchPad::OnPointerMove(const PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    Input::AddAxisDelta(axisX, e.delta.x * sensitivity);
    Input::AddAxisDelta(axisY, e.delta.y * sensitivity);
}

void TouchPad::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = kNone;
}

}  // namespace rw
