#pragma once
// kits/waypoints, the public face (with WaypointPath): moves its object along a WaypointPath at a
// steady speed in game time, in its Update while enabled.
//   StartMoving() puts the object on the path's first point and heads for the next. Without `loop` it
//   stops on the last point and calls the path-end listeners once; with `loop` it goes from the last
//   point back to the first and on, and never ends.
//   `speed` (metres per second of game time, >= 0) is read every frame, so a change applies at once.
//   Disabling the component holds the object where it is; enabling it again continues.
// Listeners are for this object's run: a copy made from a template has none.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/waypoints/WaypointPath.h"

namespace rw {

class WaypointMover : public Component {
    RW_COMPONENT(WaypointMover)
public:
    WaypointMover() = default;
    WaypointMover(const WaypointMover& other);

    Handle<WaypointPath> path;
    float speed = 5;  // metres per second along the path; a negative one stands still
    bool loop = false;

    void SetPath(Handle<WaypointPath> p) { path = std::move(p); }
    // Logs a warning and does nothing when there is no path or the path has no points.
    void StartMoving();
    void Stop() { moving_ = false; }
    bool isMoving() const { return moving_; }
    // Index of the point being headed for.
    int nextPoint() const { return next_; }
    void AddPathEndListener(std::function<void()> listener);
    void RemoveAllPathEndListeners() { listeners_.clear(); }

    void Update() override;
    void RemapReferences(const CloneMap& map) override { path = map.Remap(path); }

private:
    void reachEnd();

    bool moving_ = false;
    int next_ = 0;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace rw
