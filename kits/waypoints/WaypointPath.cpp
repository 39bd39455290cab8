/*
 * Gives a path's points and length in world space.
 */
#include "kits/waypoints/WaypointPath.h"

#include <cassert>

namespace rw {

Vector3 WaypointPath::WorldPoint(int index) const {
    assert(index >= 0 && index < count() && "WaypointPath::WorldPoint: index out of range");
    const Vector3 p = points[static_cast<size_t>(index)];
    // Without an owning object there is no transform to apply, so the point is returned as stored.
    return gameObject() ? transform().TransformPoint(p) : p;
}

float WaypointPath::Length(bool closed) const {
    float sum = 0;
    for (int i = 1; i < count(); ++i) sum += Vector3::Distance(WorldPoint(i - 1), WorldPoint(i));
    // Two points 3 m apart give a closed length of 6, out and back.
    if (closed && count() > 1) sum += Vector3::Distance(WorldPoint(count() - 1), WorldPoint(0));
    return sum;
}

}  // namespace rw
