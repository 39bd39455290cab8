/*
 * Computes the content position that puts an item on the viewport's origin, from local positions
 * read after a forced layout pass.
 */
#include "game/util/ScrollerVisibility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace rw {

Vector2 ScrollerVisibility::GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollView,
                                                                 const RectTransform& child) {
    Canvas::ForceUpdateCanvases();
    const Transform& viewport =
        scrollView.viewport ? scrollView.viewport->transform() : scrollView.gameObject()->transform();
    const Vector3 v = viewport.localPosition();
    const Vector3 c = child.transform().localPosition();
    // A viewport at (0, -20) and an item at (150, -300) give (-150, 320).
    return {0 - (v.x + c.x), 0 - (v.y + c.y)};
}

}  // namespace rw
