/*
 * Checks the camera matrices: the view transform, its inverse, and the culling of boxes against
 * the combined view and projection.
 */
#include <gtest/gtest.h>

#include "render/gles/Mat4.h"

namespace rw {
namespace {

TEST(Mat4, ViewLooksDownTheCameraForward) {
    Quaternion r = Quaternion::Euler(0, 90, 0);  // facing +X
    Mat4 v = Mat4::View({1, 2, 3}, r);
    Vector3 ahead = v.TransformPoint({11, 2, 3});
    EXPECT_NEAR(ahead.z, -10, 1e-4f);  // GL eye space looks down -Z
    EXPECT_NEAR(ahead.x, 0, 1e-4f);
    Mat4 id = v * v.Inverse();
    // In a flat array of 16 the diagonal sits at 0, 5, 10 and 15, the multiples of 5.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], i % 5 == 0 ? 1 : 0, 1e-4f);
}

TEST(Mat4, BoxesOutsideTheViewAreCulled) {
    Mat4 vp = Mat4::Perspective(60, 16.0f / 9, 0.1f, 500) * Mat4::View({0, 0, 0}, Quaternion::identity());
    struct Case { Vector3 lo, hi; bool visible; };
    // In order: ahead, behind, past the 500 m far plane, off to the side, and a box around the
    // eye, which must stay visible although its corners lie outside the view.
    const Case cases[] = {{{-1, -1, 9}, {1, 1, 11}, true},      {{-1, -1, -11}, {1, 1, -9}, false},
                          {{-1, -1, 600}, {1, 1, 610}, false},   {{200, -1, 9}, {210, 1, 11}, false},
                          {{-300, -5, -300}, {300, 5, 300}, true}};
    for (const Case& c : cases) EXPECT_EQ(vp.BoxVisible(c.lo, c.hi), c.visible) << c.lo.x << "," << c.lo.z;
}

}  // namespace
}  // namespace rw
