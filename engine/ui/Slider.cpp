/*
 * Turns pointer positions and code calls into one stored value. Every change passes through set,
 * which limits it, moves the fill and handle anchors and then notifies. Dragging is followed
 * through OnPointerMove; the slider also claims the drag kind, so an enclosing scroll view does
 * not take the drag and cancel the press.
 */
#include "engine/ui/Slider.h"

#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace rw {

void Slider::SetRange(float lo, float hi) {
    assert(lo <= hi && "Slider::SetRange: min above max");
    min_ = lo;
    max_ = hi;
    set(value_, true);
    // set returns early when the value is unchanged, yet its place in the range may differ: 5
    // moves from 0.5 to 0.25 when 0..10 becomes 0..20.
    updateVisuals();
}

void Slider::SetValue(float v) { set(v, true); }
void Slider::SetValueWithoutNotify(float v) { set(v, false); }

bool Slider::set(float v, bool notify) {
    // Checked first because NaN is unequal even to itself, so the equality test below could not be
    // relied on to stop it.
    if (!std::isfinite(v)) {
        Log::Warning("Slider " + gameObject()->path() + ": refused a value that is not a number");
        return false;
    }
    v = Mathf::Clamp(v, min_, max_);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so setting 12 on a 0..10 slider already at 10 stays
    // silent.
    if (v == value_) return false;
    value_ = v;
    // Value and visuals are up to date before listeners run, so a listener can read them or set
    // again.
    updateVisuals();
    if (notify) onValueChanged.Invoke(value_);
    return true;
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(min_, max_, n)); }

void Slider::setFromPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const UiRect& r = rt->canvasRect();
    float n = 0;
    switch (direction) {
        case Direction::LeftToRight: n = r.width > 0 ? (e.position.x - r.x) / r.width : 0; break;
        // A pointer 50 from the left of a slider 200 wide gives 0.75 here.
        case Direction::RightToLeft: n = r.width > 0 ? 1 - (e.position.x - r.x) / r.width : 0; break;
        case Direction::BottomToTop: n = r.height > 0 ? (e.position.y - r.y) / r.height : 0; break;
        case Direction::TopToBottom: n = r.height > 0 ? 1 - (e.position.y - r.y) / r.height : 0; break;
    }
    SetNormalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // A press that began while not interactable never moves the value, even if the slider becomes
    // usable before the pointer lifts.
    tracking_ = IsInteractable();
    setFromPointer(e);
}

void Slider::OnPointerMove(const PointerEvent& e) {
    Selectable::OnPointerMove(e);
    if (tracking_) setFromPointer(e);
}

void Slider::OnPointerUp(const PointerEvent& e) {
    Selectable::OnPointerUp(e);
    tracking_ = false;
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* f = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Picks the one edge that moves; the others stay at the ends. At 0.3, LeftToRight fills
        // 0..0.3 and RightToLeft fills 0.7..1.
        float& a = horizontal ? (reversed ? lo.x : hi.x) : (reversed ? lo.y : hi.y);
        a = reversed ? 1 - n : n;
        f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = handleRect.get()) {
        // Starts from the handle's own anchors so those across the slider are kept.
        Vector2 lo = h->anchorMin, hi = h->anchorMax;
        float at = reversed ? 1 - n : n;
        if (horizontal) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        h->SetAnchors(lo, hi);
    }
}

void Slider::RemapReferences(const CloneMap& map) {
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
}

}  // namespace rw
