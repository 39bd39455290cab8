/*
 * Turns the offset of one pointer from the element's centre into feeds for two axes. The pointer
 * that began the press is followed until it lifts, and both its moves and its release end in set,
 * which feeds Input and places the knob.
 */
#include "engine/input/TouchJoystick.h"

#include "engine/ui/RectTransform.h"

namespace rw {

void TouchJoystick::OnPointerDown(const PointerEvent& e) {
    if (pointer_ != kNone) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    if (source_ == 0) source_ = Input::NewSource();
    pointer_ = e.pointerId;
    centre_ = rt->canvasRect().center();
    track(e.position);
}

void TouchJoystick::OnPointerMove(const PointerEvent& e) {
    if (e.pointerId == pointer_) track(e.position);
}

void TouchJoystick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) release();
}

void TouchJoystick::track(Vector2 p) {
    float r = radius;
    if (r <= 0)
        if (auto* rt = gameObject()->GetComponent<RectTransform>()) r = rt->canvasRect().width * 0.5f;
    // Guards the division below when neither source gives a positive radius.
    if (r <= 0) return;
    Vector2 v = (p - centre_) / r;
    // With radius 100, an offset of (60, 80) gives (0.6, 0.8), and (300, 400) is cut back to the
    // same value.
    if (v.sqrMagnitude() > 1) v = v.normalized();
    set(v);
}

void TouchJoystick::set(Vector2 v) {
    value_ = v;
    Input::SetAxis(axisX, source_, v.x);
    Input::SetAxis(axisY, source_, v.y);
    if (RectTransform* k = knob.get()) {
        float r = radius;
        if (r <= 0)
            if (auto* rt = gameObject()->GetComponent<RectTransform>()) r = rt->rect().width * 0.5f;
        k->anchoredPosition = v * r;
    }
}

void TouchJoystick::release() {
    if (pointer_ == kNone) return;
    pointer_ = kNone;
    set({0, 0});
}

void TouchJoystick::RemapReferences(const CloneMap& map) { knob = map.Remap(knob); }

}  // namespace rw
