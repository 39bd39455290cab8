/*
 * Turns the end of a mostly sideways drag into one lodge step, whatever its length.
 */
#include "game/frontend/MountSwipe.h"

#include <cmath>

#include "game/frontend/TrophyLodge.h"

namespace rw {

void MountSwipe::OnEndDrag(const PointerEvent& e) {
    TrophyLodge* l = lodge.get();
    if (!l || !l->isOpen()) return;
    const Vector2 travel = e.position - e.pressPosition;
    // Travel of 150 across passes with 100 up or down, not 101.
    if (std::fabs(travel.x) < kMinTravel || std::fabs(travel.x) < 1.5f * std::fabs(travel.y)) return;
    if (travel.x < 0) l->Next();
    else
        l->Previous();
}

}  // namespace rw
