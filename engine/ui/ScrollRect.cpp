/*
 * Scrolls by moving the content's anchoredPosition. Drags and SetNormalizedPosition both end in
 * Scroll, which limits the move, lays the canvas out again and reports the new position. The maths
 * compares canvas rectangles, which are only as fresh as the last layout, hence the refresh before
 * measuring.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rw {

RectTransform* ScrollRect::view() const {
    return viewport ? viewport.get() : gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::refresh() const {
    if (Canvas* c = gameObject()->GetComponentInParent<Canvas>()) c->UpdateLayout();
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* v = view();
    if (!content || !v) return {0, 0};
    const UiRect& vr = v->canvasRect();
    const UiRect& cr = content->canvasRect();
    float hiddenX = cr.width - vr.width, hiddenY = cr.height - vr.height;
    // The share of the hidden length that lies before the viewport: content 1000 wide in a
    // viewport of 400 hides 600, and starting 150 to the left reads 0.25.
    return {hiddenX > 0 ? (vr.x - cr.x) / hiddenX : 0, hiddenY > 0 ? (vr.y - cr.y) / hiddenY : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    RectTransform* v = view();
    if (!content || !v) return;
    refresh();
    const UiRect& vr = v->canvasRect();
    const UiRect& cr = content->canvasRect();
    // The inverse of normalizedPosition: where the content's lower-left corner must be. Only the
    // difference from its present place goes to Scroll.
    Vector2 target{vr.x - Mathf::Clamp01(n.x) * (cr.width - vr.width), vr.y - Mathf::Clamp01(n.y) * (cr.height - vr.height)};
    Scroll({horizontal && cr.width > vr.width ? target.x - cr.x : 0, vertical && cr.height > vr.height ? target.y - cr.y : 0});
}

void ScrollRect::Scroll(Vector2 delta) {
    RectTransform* v = view();
    if (!content || !v) return;
    refresh();
    const UiRect vr = v->canvasRect();
    const UiRect cr = content->canvasRect();
    Vector2 move{0, 0};
    // The content's edge may go from where the far edges meet to where the near edges meet: -600
    // to 0 for 1000 in a viewport at 0..400. The width test also keeps the lower bound below the
    // upper, as std::clamp requires.
    if (horizontal && cr.width > vr.width) move.x = std::clamp(cr.x + delta.x, vr.xMax() - cr.width, vr.x) - cr.x;
    if (vertical && cr.height > vr.height) move.y = std::clamp(cr.y + delta.y, vr.yMax() - cr.height, vr.y) - cr.y;
    if (move.x == 0 && move.y == 0) return;
    RectTransform* parent = content->parentRect();
    Vector2 s = parent ? parent->canvasScale() : Vector2{1, 1};
    // The move is in canvas units but anchoredPosition is in the parent's, so a move of 30 under a
    // scale of 0.5 becomes 60. A zero scale gives no move.
    content->anchoredPosition += Vector2{s.x != 0 ? move.x / s.x : 0, s.y != 0 ? move.y / s.y : 0};
    // Needed before the event, as normalizedPosition reads the laid-out rectangles.
    refresh();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Remap(content);
    viewport = map.Remap(viewport);
}

}  // namespace rw
