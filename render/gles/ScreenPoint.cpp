/*
 * Projects a world point to a pixel through the camera's view and perspective matrices, and
 * computes the turn that would bring a point to the centre of the view. Neither keeps any state.
 */
#include "render/gles/ScreenPoint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/visual/Camera.h"
#include "render/gles/Mat4.h"

namespace rw {

std::optional<Vector2> ScreenPoint::Of(const Camera& camera, Vector3 world, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return std::nullopt;
    const Transform& t = camera.transform();
    const Mat4 view = Mat4::View(t.position(), t.rotation());
    const Vector3 eye = view.TransformPoint(world);
    // The view looks along -z: with a near plane of 0.3, a point 5 ahead has z -5 and passes.
    // Testing before the projection keeps points behind the eye from being mirrored into view.
    if (eye.z > -camera.nearClipPlane) return std::nullopt;  // behind, or closer than anything drawn
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    const Vector3 ndc =
        Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane).TransformPoint(eye);
    if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1) return std::nullopt;
    // y is flipped because pixels count downwards: (0.5, 0.5) in an 800 x 600 view is pixel (600,
    // 150).
    return Vector2{(ndc.x + 1) * 0.5f * static_cast<float>(pixelWidth), (1 - ndc.y) * 0.5f * static_cast<float>(pixelHeight)};
}

Vector2 ScreenPoint::TurnTo(const Camera& camera, Vector3 world) {
    const Transform& t = camera.transform();
    const Vector3 d = world - t.position();
    const Vector3 f = t.rotation() * Vector3::forward();
    // Yaw about the world's up and pitch from the horizon, as the player's look counts them.
    const float yaw = (std::atan2(d.x, d.z) - std::atan2(f.x, f.z)) * kRad2Deg;
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const float fh = std::sqrt(f.x * f.x + f.z * f.z);
    const float pitch = (std::atan2(d.y, horizontal) - std::atan2(f.y, fh)) * kRad2Deg;
    // Facing 170 with the point at -170 gives -340, wrapped to 20. Pitch needs no wrapping, as
    // both its angles lie within 90 of the horizon.
    return {Mathf::DeltaAngle(0, yaw), pitch};
}

}  // namespace rw
