#pragma once
// A path for WaypointMover: points in order, local to this object (metres), so moving the path's
// object moves the whole path.
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class WaypointPath : public Component {
    RW_COMPONENT(WaypointPath)
public:
    std::vector<Vector3> points;

    int count() const { return static_cast<int>(points.size()); }
    // Point `index` in world space; index in [0, count()).
    Vector3 WorldPoint(int index) const;
    // Sum of the straight legs, metres (closing leg included when `closed`).
    float Length(bool closed = false) const;
};

}  // namespace rw
