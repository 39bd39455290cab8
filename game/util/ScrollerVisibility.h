#pragma once
// Where a scroll view's content must sit so that one of its items lands on the viewport's origin:
// the level and weapon lists jump straight to an item with it.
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
};

}  // namespace rw
