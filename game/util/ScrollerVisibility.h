#pragma once
// Where a scroll view's content must sit so that one of its items lands on the viewport's origin:
// a list can jump straight to an item with it.
#include "engine/core/Math.h"

namespace rw {

class RectTransform;
class ScrollRect;

class ScrollerVisibility {
public:
    // Brings every canvas's layout up to date first, so an item moved or shown this frame counts.
    // Result, canvas units: -(viewport local position + item local position), x and y only (z plays
    // no part). The viewport is the scroll view's own element when it has none. Main thread.
    static Vector2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollView, const RectTransform& child);
    // Scrolls the content the least that shows all of `child` (its near edge first when it is wider
    // than the viewport), never past the content's ends: the lists the player steps through use it,
    // so the items beside the one in view stay in view too. Main thread.
    static void BringChildIntoView(ScrollRect& scrollView, const RectTransform& child);
};

}  // namespace rw
