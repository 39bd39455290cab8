#include "game/util/ScrollerVisibility.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace rw {

Vector2 ScrollerVisibility::GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollView,
                                                                  const RectTransform& child) {
    Canvas::ForceUpdateCanvases();
    const Transform& viewport = scrollView.viewport ? scrollView.viewport->transform()
                                                    : scrollView.gameObject()->transform();
    const Vector3 v = viewport.localPosition();
    const Vector3 c = child.transform().localPosition();
    return {0 - (v.x + c.x), 0 - (v.y + c.y)};
}

namespace {

// How far an edge pair [lo, hi] must move to sit inside [viewLo, viewHi]; the low edge wins.
float Into(float lo, float hi, float viewLo, float viewHi) {
    if (lo < viewLo) return viewLo - lo;
    if (hi > viewHi) return viewHi - hi;
    return 0;
}

// The move `want` of a content [lo, lo + size] along one axis, kept so that the content covers the
// viewport [viewLo, viewHi]; a content that fits stands at the start.
float WithinEnds(float want, float lo, float size, float viewLo, float viewHi) {
    if (size <= viewHi - viewLo) return viewLo - lo;
    return std::clamp(lo + want, viewHi - size, viewLo) - lo;
}

}  // namespace

void ScrollerVisibility::BringChildIntoView(ScrollRect& scrollView, const RectTransform& child) {
    // Hidden elements too: a list is brought into view as its panel opens, before it is drawn.
    Canvas::ForceUpdateCanvases();
    RectTransform* content = scrollView.content.get();
    const RectTransform* view = scrollView.viewport ? scrollView.viewport.get()
                                                    : scrollView.gameObject()->GetComponent<RectTransform>();
    if (!content || !view) return;
    const UiRect v = view->canvasRect(), c = child.canvasRect(), all = content->canvasRect();
    // A little room beside the item, so that its edge does not sit on the viewport's.
    constexpr float kRoom = 20;
    Vector2 move{0, 0};
    if (scrollView.horizontal)
        move.x = WithinEnds(Into(c.xMin() - kRoom, c.xMax() + kRoom, v.xMin(), v.xMax()), all.x, all.width, v.xMin(),
                            v.xMax());
    if (scrollView.vertical)
        move.y = WithinEnds(Into(c.yMin() - kRoom, c.yMax() + kRoom, v.yMin(), v.yMax()), all.y, all.height, v.yMin(),
                            v.yMax());
    if (move.x == 0 && move.y == 0) return;
    const RectTransform* parent = content->parentRect();
    const Vector2 s = parent ? parent->canvasScale() : Vector2{1, 1};
    content->anchoredPosition += Vector2{s.x != 0 ? move.x / s.x : 0, s.y != 0 ? move.y / s.y : 0};
    Canvas::ForceUpdateCanvases();
    scrollView.onValueChanged.Invoke(scrollView.normalizedPosition());
}

}  // namespace rw
