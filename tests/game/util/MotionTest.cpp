/*
 * Checks three small components that move or turn things frame by frame: Rotate, OffsetMover and
 * LookAtCamera. Each test builds an object, runs a number of frames and compares the result with a
 * small tolerance. Sixty frames make one second, so the frame counts stand for times.
 */
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/util/LookAtCamera.h"
#include "game/util/OffsetMover.h"
#include "game/util/Rotate.h"
#include "tests/game/util/UtilTestSupport.h"

namespace rw::test {
namespace {

TEST_F(UtilTest, RotateFrom350DegreesShows360AfterATenthOfASecondKeepingTiltAndRoll) {
    GameObject* sign = GameObject::Create("sign");
    sign->transform().SetEulerAngles({10, 350, 5});
    sign->AddComponent<Rotate>();
    Runtime::Frames(6);
    Vector3 e = sign->transform().eulerAngles();
    // Six frames are 0.1 s, and 10 degrees in that time means 100 degrees per second. DeltaAngle
    // compares headings, so 0 and 360 count as equal.
    EXPECT_NEAR(Mathf::DeltaAngle(e.y, 360), 0, 1e-2f);
    EXPECT_NEAR(e.x, 10, 1e-2f);
    EXPECT_NEAR(e.z, 5, 1e-2f);
    Runtime::Frames(6);
    EXPECT_NEAR(Mathf::DeltaAngle(sign->transform().eulerAngles().y, 10), 0, 1e-2f);
}

TEST_F(UtilTest, RotateHoldsWhilePaused) {
    GameObject* coin = GameObject::Create("coin");
    coin->AddComponent<Rotate>();
    Time::SetTimeScale(0);
    Runtime::Frames(30);
    EXPECT_NEAR(coin->transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(UtilTest, OffsetMoverScrollsAtScrollSpeedTextureWidthsPerSecond) {
    GameObject* water = GameObject::Create("water");
    auto* r = water->AddComponent<MeshRenderer>();
    water->AddComponent<OffsetMover>()->scrollSpeed = 0.25f;
    Runtime::Frames(120);
    // 120 frames are 2 s, and 2 × 0.25 gives 0.5.
    EXPECT_NEAR(r->material.textureOffset.x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(r->material.textureOffset.y, 0);
}

class LookAtCameraTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->AddComponent<Camera>();
        // Straight along z from an object at the origin, so facing the camera means a forward of
        // (0, 0, 1).
        camObject->transform().SetPosition({0, 0, 10});
        cam = camObject;
    }
    GameObject* cam = nullptr;
};

TEST_F(LookAtCameraTest, FacesTheMainCameraEveryFrame) {
    GameObject* icon = GameObject::Create("icon");
    icon->AddComponent<LookAtCamera>();
    Runtime::Frame();
    EXPECT_NEAR(Vector3::Angle(icon->transform().forward(), {0, 0, 1}), 0, 0.01f);
    cam->transform().SetPosition({10, 0, 0});
    Runtime::Frame();
    EXPECT_NEAR(Vector3::Angle(icon->transform().forward(), {1, 0, 0}), 0, 0.01f);
}

TEST_F(LookAtCameraTest, LookOnlyOnAwakeKeepsTheStartOrientationWhenTheCameraMoves) {
    GameObject* board = GameObject::Create("board");
    // Set when the component already exists, so it has to be read later than its creation.
    board->AddComponent<LookAtCamera>()->lookOnlyOnAwake = true;
    Runtime::Frame();
    cam->transform().SetPosition({10, 0, 0});
    Runtime::Frames(5);
    EXPECT_NEAR(Vector3::Angle(board->transform().forward(), {0, 0, 1}), 0, 0.01f);
}

}  // namespace
}  // namespace rw::test
