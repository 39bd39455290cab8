#pragma once
// 4x4 matrices for the GPU, column-major as GLSL reads them. The world is left-handed (forward +Z);
// view matrices turn it into GL's eye space (forward -Z) so projection is the usual GL one.
#include "engine/core/Math.h"

namespace rw {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vector3 TransformPoint(Vector3 p) const;  // with the perspective divide

    // Translation, rotation, then scale, as a Transform places an object.
    static Mat4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Eye space of a camera at `position` turned by `rotation`.
    static Mat4 View(Vector3 position, Quaternion rotation);
    // Vertical field of view in degrees; aspect = width / height; near, far in metres (0 < near < far).
    static Mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // Pixels with the origin at the lower-left to clip space.
    static Mat4 Ortho(float width, float height);
    Mat4 Inverse() const;
    // For a view-projection: false when the box lies wholly outside one of the six clip planes.
    bool BoxVisible(Vector3 boxMin, Vector3 boxMax) const;
};

}  // namespace rw
