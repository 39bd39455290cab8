// The follow camera behind a target moved by hand, stepped at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "kits/vehicles/FollowCamera.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Drives its object along its heading at a set speed, as a vehicle would.
class Cruise : public Component {
    RW_COMPONENT(Cruise)
public:
    float speed = 10;  // m/s
    // Ten metres a second is about 0.17 m a frame, so a camera lagging by a single frame would
    // miss the 1 mm tolerances below.
    void Update() override { transform().Translate(Vector3::forward() * speed * Time::deltaTime()); }
};

class FollowCameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set explicitly because one test pauses the clock, and the distances expected here assume
        // full speed.
        Time::SetTimeScale(1);
        SceneManager::CreateScene("Test");
        vehicle = GameObject::Create("JetSki");
        vehicle->transform().SetPosition({5, 1, -3});
        cruise = vehicle->AddComponent<Cruise>();
        GameObject* cam = GameObject::Create("JetskiCamera");
        follow = cam->AddComponent<FollowCamera>();
        follow->target = vehicle;
        follow->distance = 7;
        follow->height = 3;
        follow->angle = 12;
    }
    void TearDown() override { EngineTest::TearDown(); }

    // Metres behind the vehicle along its heading, metres to the side, metres above it.
    void Offsets(float& behind, float& side, float& above) const {
        // The offset runs from vehicle to camera, so its forward part is negated to make "behind"
        // positive. Side is positive to the vehicle's right. Height is taken along world y, not
        // the vehicle's own up.
        const Transform& v = vehicle->transform();
        Vector3 d = follow->transform().position() - v.position();
        behind = -Vector3::Dot(d, v.forward());
        side = Vector3::Dot(d, v.right());
        above = d.y;
    }

    GameObject* vehicle = nullptr;
    Cruise* cruise = nullptr;
    FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, StaysAtItsDistanceAndHeightBehindAMovingVehicle) {
    for (float heading : {0.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(heading);
        vehicle->transform().SetRotation(Quaternion::Euler(0, heading, 0));
        // Snap drops the easing, so the offsets must be right from the first frame after a sudden
        // change of heading.
        follow->Snap();
        for (int f = 0; f < 120; ++f) {
            Runtime::Frame();
            float behind, side, above;
            Offsets(behind, side, above);
            ASSERT_NEAR(behind, 7.0f, 1e-3f) << "frame " << f;
            ASSERT_NEAR(side, 0.0f, 1e-3f) << "frame " << f;
            ASSERT_NEAR(above, 3.0f, 1e-3f) << "frame " << f;
        }
        Vector3 e = follow->transform().eulerAngles();
        EXPECT_NEAR(e.x, 12.0f, 0.05f);
        // Compared round the circle, so that 225 and -135 degrees count as the same heading.
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, heading), 0.0f, 0.05f);
    }
}

TEST_F(FollowCameraTest, SwingsBehindAfterATurnAndRisesWithTheVehicleSmoothly) {
    Runtime::Frames(10);
    vehicle->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    // Raising the vehicle 2 m under a camera 3 m above it leaves 1 m. A little easing in the first
    // frame still keeps that under 1.5, while an instant climb would show 3. Likewise the quarter
    // turn leaves the camera about 7 m to the side.
    vehicle->transform().SetPosition(vehicle->transform().position() + Vector3{0, 2, 0});
    Runtime::Frame();
    float behind, side, above;
    Offsets(behind, side, above);
    // One frame on it is still looking the old way and has not climbed yet.
    EXPECT_GT(std::fabs(side), 5.0f);
    EXPECT_LT(above, 1.5f);

    Runtime::Frames(5 * 60);
    Offsets(behind, side, above);
    EXPECT_NEAR(behind, 7.0f, 0.01f);
    EXPECT_NEAR(side, 0.0f, 0.01f);
    EXPECT_NEAR(above, 3.0f, 0.01f);
}

TEST_F(FollowCameraTest, HoldsWhilePausedAndStaysPutWithoutATarget) {
    Runtime::Frames(10);
    vehicle->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Time::SetTimeScale(0);
    Runtime::Frames(60);
    Vector3 e = follow->transform().eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(e.y, 0), 0.0f, 0.01f);
    // The clock must run again before the target goes, or the pause alone would keep the camera
    // still and the last check would prove nothing.
    Time::SetTimeScale(1);

    GameObject::Destroy(vehicle);
    Runtime::Frame();  // gone at the end of this frame
    // Sampled only after the frame that removes the vehicle, since the camera may still follow
    // during that one.
    Vector3 before = follow->transform().position();
    Runtime::Frames(30);
    EXPECT_EQ(follow->transform().position(), before);
}

TEST_F(FollowCameraTest, ALookSwingsRoundTheVehicleAndEasesBackBehindAfterAPause) {
    cruise->speed = 0;
    Runtime::Frames(10);
    // Looks add up: yaw becomes 90 and pitch 10, which takes the camera from 12 degrees down to 2.
    follow->Look(90, 10);
    Runtime::Frame();
    float behind, side, above;
    Offsets(behind, side, above);
    EXPECT_NEAR(side, -7.0f, 0.01f) << "a look to the right puts the camera on the vehicle's left";
    EXPECT_NEAR(behind, 0.0f, 0.01f);
    EXPECT_NEAR(above, 3.0f, 0.01f) << "a tilt turns the camera where it stands";
    EXPECT_NEAR(follow->transform().eulerAngles().x, 2.0f, 0.05f) << "ten degrees up from twelve down";

    // The pitch would add up to 110, so it is clamped at the limit. Yaw wraps instead: 90 + 200 =
    // 290, which is -70.
    follow->Look(0, 100);
    EXPECT_FLOAT_EQ(follow->lookPitch(), follow->lookPitchLimit);
    follow->Look(200, 0);
    EXPECT_NEAR(follow->lookYaw(), -70.0f, 1e-3f) << "round past the back, the short way";

    // Two frames short of the delay, so that rounding in the summed frame times cannot start the
    // return early.
    Runtime::Frames(static_cast<int>(follow->lookReturnDelay * 60) - 2);
    EXPECT_NEAR(follow->lookYaw(), -70.0f, 1e-3f) << "held while the player may still be looking";
    Runtime::Frames(5 * 60);
    Offsets(behind, side, above);
    EXPECT_NEAR(behind, 7.0f, 0.05f);
    EXPECT_NEAR(side, 0.0f, 0.05f);
    EXPECT_NEAR(follow->lookPitch(), 0.0f, 0.05f);

    follow->Look(45, 0);
    follow->gameObject()->SetActive(false);
    // No frame runs between the switch and the check, so the look is cleared by the toggle itself,
    // not by easing.
    follow->gameObject()->SetActive(true);
    EXPECT_EQ(follow->lookYaw(), 0) << "the next ride starts looking ahead";
}

}  // namespace
}  // namespace rw
