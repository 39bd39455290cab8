/*
 * Keeps the last position of each pressed pointer, and hands the camera the finger count at every
 * press, release and disable.
 */
#include "game/frontend/SelectionSwipeArea.h"

#include "game/frontend/SelectionCameraRotation.h"

namespace rw {

void SelectionSwipeArea::OnPointerDown(const PointerEvent& e) {
    down_[e.pointerId] = e.screenPosition;
    publish();
}

void SelectionSwipeArea::OnPointerMove(const PointerEvent& e) {
    auto it = down_.find(e.pointerId);
    if (it == down_.end()) return;
    const float dx = e.screenPosition.x - it->second.x;
    // Stored with two fingers down as well, so when one lifts, the other's next step is measured
    // from where it really is.
    it->second = e.screenPosition;
    if (SelectionCameraRotation* o = orbit.get(); o && down_.size() == 1) {
        o->fingers.moved = true;
        // Summed until the camera's Update zeroes it: moves of 3 and 4 pixels in one frame give 7.
        o->fingers.deltaX += dx;
    }
}

void SelectionSwipeArea::OnPointerUp(const PointerEvent& e) {
    down_.erase(e.pointerId);
    publish();
}

void SelectionSwipeArea::OnDisable() {
    down_.clear();
    publish();
}

void SelectionSwipeArea::publish() {
    if (SelectionCameraRotation* o = orbit.get()) o->fingers.count = static_cast<int>(down_.size());
}

}  // namespace rw
