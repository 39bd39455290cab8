#pragma once
// Where a point of the world is drawn: the same camera maths as Renderer, so a script or a tool can
// find a duck on the screen as a player sees it. Needs no display.
#include <optional>

#include "engine/core/Math.h"

namespace rw {

class Camera;

class ScreenPoint {
public:
    // Drawable pixels from the top-left of a pixelWidth x pixelHeight (> 0) view of `camera`, or
    // nothing when the point is behind the camera or outside the view.
    static std::optional<Vector2> Of(const Camera& camera, Vector3 world, int pixelWidth, int pixelHeight);
    // Degrees to turn the camera right (yaw) and up (pitch) so its forward runs through `world`;
    // each in (-180, 180].
    static Vector2 TurnTo(const Camera& camera, Vector3 world);
};

}  // namespace rw
