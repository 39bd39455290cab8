/*
 * Checks how ScreenPoint maps a world point to the view: Of gives its pixel, or no value when the
 * camera does not show it, and TurnTo gives the turn that would bring it to the centre. Both tests
 * use one camera at height 1, facing +X with a 60 degree view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/visual/Camera.h"
#include "render/gles/ScreenPoint.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class ScreenPointTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Eye");
        go->transform().SetPosition({0, 1, 0});
        go->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +X
        cam = go->AddComponent<Camera>();
        cam->fieldOfView = 60;
    }
    Camera* cam = nullptr;
};

TEST_F(ScreenPointTest, PointsLandWhereTheCameraDrawsThem) {
    struct Case {
        Vector3 world;
        bool drawn;
        float x, y;
    };
    const float edge = 10 * std::tan(30 * kDeg2Rad);  // half the view's height at 10 m
    // Pixel y counts down from the top, so half-way up from the centre at 360 is 180. The 16 / 9
    // is the aspect of the 1280x720 screen.
    const Case cases[] = {
        {{10, 1, 0}, true, 640, 360},                // straight ahead: the crosshair
        {{10, 1 + edge * 0.5f, 0}, true, 640, 180},  // half-way up
        {{10, 1, edge * 16 / 9}, true, 0, 360},      // the left edge (facing +X, +Z is on the left)
        {{-10, 1, 0}, false, 0, 0},                  // behind
        {{10, 1 + edge * 2, 0}, false, 0, 0},        // above the view
    };
    for (const Case& c : cases) {
        auto p = ScreenPoint::Of(*cam, c.world, 1280, 720);
        ASSERT_EQ(p.has_value(), c.drawn) << c.world.y << "," << c.world.z;
        if (!p) continue;
        EXPECT_NEAR(p->x, c.x, 0.5f);
        EXPECT_NEAR(p->y, c.y, 0.5f);
    }
}

TEST_F(ScreenPointTest, TurnToGivesYawAndPitchInDegrees) {
    struct Case {
        Vector3 world;
        float yaw, pitch;
    };
    const Case cases[] = {{{10, 1, 0}, 0, 0},   {{10, 1, -10}, 45, 0},       {{0, 1, 10}, -90, 0},
                          {{10, 11, 0}, 0, 45}, {{-10, 1, 0.001f}, -180, 0}, {{5, 1, 5}, -45, 0}};
    for (const Case& c : cases) {
        Vector2 t = ScreenPoint::TurnTo(*cam, c.world);
        // Compared as an angle difference, because a point straight behind may come out as 180 or
        // -180, which are the same turn.
        EXPECT_NEAR(std::abs(Mathf::DeltaAngle(t.x, c.yaw)), 0, 0.05f) << c.world.x << "," << c.world.z;
        EXPECT_NEAR(t.y, c.pitch, 0.05f);
    }
}

}  // namespace
}  // namespace rw
