/*
 * Builds and combines the matrices that carry points from object space through world and eye space
 * to clip space. Products read right to left: Perspective * View takes a world point to clip
 * space, and BoxVisible and Inverse work on such a product. The builders start from the identity
 * that a new Mat4 holds and write only the entries that differ from it.
 */
#include "render/gles/Mat4.h"

#include <cmath>

namespace rw {

// Entry (i, j) is row i of this matrix times column j of `o`, so `o` acts on a point first.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
            r.at(i, j) = s;
        }
    return r;
}

Vector3 Mat4::TransformPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // A w of 0 has no finite image; the undivided coordinates are returned instead of infinities.
    return w != 0 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// Each column is a rotated axis times its scale, so scale acts first and translation last. With no
// rotation, scale 2 and t.x = 5, x = 1 lands on 1 * 2 + 5 = 7.
Mat4 Mat4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Mat4 r;
    Vector3 cols[3] = {q * Vector3::right() * s.x, q * Vector3::up() * s.y, q * Vector3::forward() * s.z};
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r.at(row, c) = cols[c][row];
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::View(Vector3 p, Quaternion q) {
    // Rows are the camera's axes; the forward row is negated for GL's -Z forward.
    Vector3 right = q * Vector3::right(), up = q * Vector3::up(), fwd = q * Vector3::forward();
    Mat4 r;
    const Vector3 rows[3] = {right, up, -fwd};
    for (int i = 0; i < 3; ++i) {
        r.at(i, 0) = rows[i].x;
        r.at(i, 1) = rows[i].y;
        r.at(i, 2) = rows[i].z;
        // Moves the camera to the origin along its own axes. For an unturned camera at z = -10,
        // the world origin gets eye z = -10: ten metres ahead in GL's terms.
        r.at(i, 3) = -Vector3::Dot(rows[i], p);
    }
    return r;
}

// Maps eye depth -n to -1 and -f to +1 after the divide. With n = 1 and f = 3 the entries are -2
// and -3: depth -1 gives (2 - 3) / 1 = -1, and depth -3 gives (6 - 3) / 3 = 1.
Mat4 Mat4::Perspective(float fov, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fov * kDeg2Rad * 0.5f);
    Mat4 r;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    r.at(2, 2) = (f + n) / (n - f);
    r.at(2, 3) = 2 * f * n / (n - f);
    r.at(3, 2) = -1;
    // Clears the identity's 1, so that w is exactly the distance ahead of the eye.
    r.at(3, 3) = 0;
    return r;
}

// On a window 1280 wide, x = 0 gives -1, 640 gives 0 and 1280 gives 1.
Mat4 Mat4::Ortho(float w, float h) {
    Mat4 r;
    r.at(0, 0) = 2 / w;
    r.at(1, 1) = 2 / h;
    r.at(2, 2) = -1;
    r.at(0, 3) = -1;
    r.at(1, 3) = -1;
    return r;
}

// If even the corner furthest along a plane's normal is behind that plane, the whole box is. The
// test errs towards true: a box outside the view near an edge, yet not wholly behind one single
// plane, still counts as visible.
bool Mat4::BoxVisible(Vector3 lo, Vector3 hi) const {
    // Planes from the rows of the matrix (row 3 +/- rows 0..2).
    for (int p = 0; p < 6; ++p) {
        // p = 0 and 1 are the two x planes, 2 and 3 the y planes, 4 and 5 the z planes.
        int row = p / 2;
        float sign = p % 2 ? -1.0f : 1.0f;
        float a = at(3, 0) + sign * at(row, 0), b = at(3, 1) + sign * at(row, 1), c = at(3, 2) + sign * at(row, 2),
              d = at(3, 3) + sign * at(row, 3);
        // The box corner furthest along the plane normal.
        Vector3 v{a >= 0 ? hi.x : lo.x, b >= 0 ? hi.y : lo.y, c >= 0 ? hi.z : lo.z};
        if (a * v.x + b * v.y + c * v.z + d < 0) return false;
    }
    return true;
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion; the matrices inverted here are well conditioned view-projections.
    const float* a = m;
    // The transposed cofactors, still to be divided by the determinant. The formula holds for
    // row-major and column-major storage alike, because transposing a matrix transposes its
    // inverse.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses the cofactors that belong to the first four stored elements.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A singular matrix yields the identity, not an error, so the caller cannot tell the two
    // apart.
    if (det == 0) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace rw
