// The look script, the zoom sliders and the follow camera.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/visual/Camera.h"
#include "engine/prefs/Prefs.h"
#include "game/field/CameraController.h"
#include "game/field/ControlSettings.h"
#include "game/progress/GameSettings.h"
#include "game/field/SmoothMouseLook.h"
#include "game/field/ZoomInOut.h"
#include "game/play/GameManager.h"
#include "kits/fps/Fps.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// SetUp makes just an empty scene. Each test calls Build when it is ready, so it can place a
// marker first or leave the objects out, and the three pointers stay null until then.
class Look : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEcho(false);
        Time::SetTimeScale(1);
        SceneManager::CreateScene("LookTest");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The pause test leaves the time scale at 0, which would freeze whatever runs next.
        Time::SetTimeScale(1);
        Log::SetEcho(true);
    }
    void Build() {
        DeferActivation defer;
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<FpsPlayer>();
        // A plain FpsInput is used rather than InputControl, so the tests can write lookX and
        // lookY directly.
        input_ = player->AddComponent<FpsInput>();
        cam_ = GameObject::Create("Camera", player);
        cam_->SetTag("MainCamera");
        cam_->AddComponent<Camera>();
        look_ = cam_->AddComponent<SmoothMouseLook>();
        auto* control = cam_->AddComponent<FpsCameraControl>();
        control->playerObj = player;
        control->recoilRecovery = 0;  // keep recoil pending for the limits below
    }
    FpsInput* input_ = nullptr;
    GameObject* cam_ = nullptr;
    SmoothMouseLook* look_ = nullptr;
};

TEST_F(Look, ClampAngleWrapsByTheRemainderThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // The remainder comes first and keeps the sign: -725 becomes -5. For 400 within 85 degrees
    // either way, wrapping gives 40, whereas clamping first would have given 85.
    const Case cases[] = {{370, -360, 360, 10}, {-370, -360, 360, -10}, {-725, -360, 360, -5},
                          {100, -85, 85, 85},   {400, -85, 85, 40},     {-100, -85, 85, -85}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(Look, YawWrapsPastAFullTurn) {
    Build();
    Runtime::Frame();
    look_->rotationX = 350;
    // 350 + 20 = 370 wraps to 10. The horizontal delta must still report the 20 degrees turned,
    // not the jump of -340 in the stored angle.
    input_->lookX = 5;  // 20 degrees a frame at sensitivity 4
    Runtime::Frame();
    EXPECT_NEAR(look_->rotationX, 10, 1e-3f);
    EXPECT_NEAR(look_->horizontalDelta, 20, 1e-3f);
}

// The limit applies to the sum of rotationY and recoilY, which is inputY. With 5 degrees of recoil
// pending, rotationY may therefore run from -90 to 80.
TEST_F(Look, PitchStaysWithinTheLimitsLessPendingRecoil) {
    Build();
    Runtime::Frame();
    look_->recoilY = 5;
    // At sensitivity 4, -30 asks for 120 degrees down a frame and hits the lower limit at once.
    // Then 1 climbs 4 degrees a frame, so 60 frames are enough to cross the whole 170 degrees and
    // rest at the top.
    for (float lookY : {-30.0f, 1.0f}) {
        SCOPED_TRACE(lookY);
        input_->lookY = lookY;
        for (int i = 0; i < 60; ++i) {
            Runtime::Frame();
            EXPECT_GE(look_->rotationY, -85 - look_->recoilY);
            EXPECT_LE(look_->rotationY, 85 - look_->recoilY);
            EXPECT_GE(look_->inputY, -85);
            EXPECT_LE(look_->inputY, 85);
        }
    }
    EXPECT_FLOAT_EQ(look_->inputY, 85);
    EXPECT_FLOAT_EQ(look_->recoilY, 5);  // never near enough the top to fold
}

// When less room is left above the aim than there is recoil pending, the recoil is cleared and the
// aim itself takes the limit. If it stayed pending, rotationY would be held at 85 - 5 = 80.
TEST_F(Look, RecoilFoldsIntoTheAimNearTheTop) {
    Build();
    Runtime::Frame();
    look_->rotationY = 84;
    look_->recoilY = 5;
    input_->lookY = 21;  // 84 degrees of input this frame: 85 - 84 < 5
    Runtime::Frame();
    EXPECT_FLOAT_EQ(look_->recoilY, 0);
    EXPECT_FLOAT_EQ(look_->rotationY, 85);
}

// The player's look settings over the same drag: yaw and pitch after one frame.
struct Turned {
    float yaw, pitch;
};
// Each call starts from a reset runtime, so the objects of the previous call are gone. The
// pointers come in by reference because build fills them again, and they must not be read between
// the reset and build.
Turned TurnWith(float sensitivity, bool invert, GameObject*& cam, FpsInput*& input, SmoothMouseLook*& look,
                const std::function<void()>& build) {
    Runtime::Reset();
    SceneManager::CreateScene("LookSettings");
    // The settings are stored before ControlSettings is added, so they are in place when it
    // starts.
    GameSettings::SetFloat(GameSettings::LookSensitivity, sensitivity);
    GameSettings::SetInt(GameSettings::InvertLook, invert ? 1 : 0);
    build();
    cam->AddComponent<ControlSettings>();
    // These frames run without look input, so the angles returned are the turn of the single frame
    // after them.
    Runtime::Frames(2);
    input->lookX = 1.5f;
    input->lookY = 1;
    Runtime::Frame();
    return {look->rotationX, look->rotationY};
}

TEST_F(Look, SensitivityScalesTheTurnAndInvertFlipsThePitch) {
    Prefs::OpenInMemory();
    // Build is a protected member that a free function cannot call, so it is passed in as a
    // callable.
    auto build = [this] { Build(); };
    const Turned one = TurnWith(1, false, cam_, input_, look_, build);
    const Turned two = TurnWith(2, false, cam_, input_, look_, build);
    const Turned inverted = TurnWith(2, true, cam_, input_, look_, build);
    Prefs::Close();
    // Without a real turn the ratios below would prove nothing, since 0 equals 2 * 0.
    ASSERT_GT(one.yaw, 1);
    ASSERT_GT(one.pitch, 1);
    EXPECT_FLOAT_EQ(two.yaw, 2 * one.yaw);
    EXPECT_FLOAT_EQ(two.pitch, 2 * one.pitch);
    EXPECT_FLOAT_EQ(inverted.yaw, two.yaw);
    EXPECT_FLOAT_EQ(inverted.pitch, -two.pitch);
}

TEST_F(Look, NoTurningWhilePaused) {
    Build();
    Runtime::Frames(5);
    Quaternion before = cam_->transform().rotation();
    Time::SetTimeScale(0);
    input_->lookX = 3;
    input_->lookY = 2;
    Runtime::Frames(30);
    EXPECT_EQ(cam_->transform().rotation(), before);
    // The yaw must not build up during the pause either, or the view would jump when time runs
    // again.
    EXPECT_FLOAT_EQ(look_->rotationX, 0);
}

TEST_F(Look, TurnsTowardTheInputAndSnapsAfterATeleport) {
    Build();
    Runtime::Frames(10);    // past the snap moment at the start of the run
    input_->lookX = 22.5f;  // 90 degrees of yaw in one frame
    Runtime::Frame();
    float smoothed = cam_->transform().eulerAngles().y;
    EXPECT_GT(smoothed, 1);
    EXPECT_LT(smoothed, 89);  // eased, not there yet
    input_->lookX = 0;
    // Marking the player as moved just now makes the camera skip the easing and take the full 90
    // degrees in one frame.
    look_->playerMovedTime = Time::time();
    Runtime::Frame();
    EXPECT_NEAR(cam_->transform().eulerAngles().y, 90, 1e-2f);
}

TEST_F(Look, StartsFacingTheLevelsStartMarkerWithoutRoll) {
    GameObject* marker = GameObject::Create("playerPos");
    marker->transform().SetEulerAngles({10, 90, 30});
    // The level controller of a level under way, left switched off: only its current level is read.
    GameObject* level = GameObject::Create("GameManager");
    level->SetActive(false);
    auto* gm = level->AddComponent<GameManager>();
    gm->CurrentLevel.playerPos = marker;
    // The marker and Instance must be in place before Build, because the look script takes its
    // starting rotation from them.
    GameManager::Instance = gm;
    Build();
    Runtime::Frame();
    Vector3 e = look_->originalRotation.eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 90, 1e-3f);
    // A roll near zero may read as slightly under 360, so it is shifted to lie around 0: 359.9995
    // becomes 539.9995, then 179.9995, then -0.0005.
    EXPECT_NEAR(std::fmod(e.z + 180, 360) - 180, 0, 1e-3f);
    EXPECT_FLOAT_EQ(look_->sensitivityAmt, look_->sensitivity);
}

TEST_F(Look, AimAtPointsTheCentreAtTheTarget) {
    Build();
    Runtime::Frame();
    Vector3 target{-3, 4, 7};
    look_->AimAt(target);
    Runtime::Frames(3);
    Vector3 dir = cam_->transform().forward();
    Vector3 want = (target - cam_->transform().position()).normalized();
    // Both vectors have length 1, so their dot product is the cosine of the angle between them. A
    // tolerance of 1e-4 allows an error of about 0.8 degrees.
    EXPECT_NEAR(Vector3::Dot(dir, want), 1, 1e-4f);
}

class Zoom : public Look {};

// The field of view is 15 less the slider value: 5 gives 10 and 3 gives 12. A value of 15 would
// give 0, so the call is refused, the old zoom stays and a message is logged.
TEST_F(Zoom, SliderValueFiveGivesTenDegrees) {
    FpsWeapon* w = nullptr;
    Slider* deer = nullptr;
    ZoomInOut* zoom = nullptr;
    {
        DeferActivation defer;
        GameObject* set = GameObject::Create("Weapons");
        auto* weapons = set->AddComponent<PlayerWeapons>();
        w = GameObject::Create("Rifle", set)->AddComponent<FpsWeapon>();
        weapons->SetSlot(1, w, true);
        GameObject* hud = GameObject::Create("HUD");
        zoom = hud->AddComponent<ZoomInOut>();
        deer = GameObject::Create("DeerSlider", hud)->AddComponent<Slider>();
        // The slider stops at 14, so on its own it cannot reach the refused value.
        deer->SetRange(0, 14);
        zoom->_slider = deer;
    }
    Runtime::Frame();
    deer->gameObject()->SetActive(false);
    zoom->ZoomSlider(5);
    EXPECT_FLOAT_EQ(w->zoomFov, 10);
    deer->gameObject()->SetActive(true);
    deer->SetValue(3);
    zoom->ZoomSlider(5);  // the active slider's value wins over the argument
    EXPECT_FLOAT_EQ(w->zoomFov, 12);
    deer->gameObject()->SetActive(false);
    zoom->ZoomSlider(15);  // no field of view left: refused
    EXPECT_FLOAT_EQ(w->zoomFov, 12);
    EXPECT_TRUE(Log::Contains("ZoomSlider"));
}

// The camera aims for the target's x less 5 and the target's z, and closes a fixed share of the
// gap each frame: 10 / 2 * dt, one twelfth at 1/60 s. Its height stays at 7 although the car is at
// 3.
TEST_F(Look, FollowCameraEasesInXAndZOnly) {
    CameraController* cc = nullptr;
    {
        DeferActivation defer;
        GameObject* target = GameObject::Create("Car");
        target->transform().SetPosition({10, 3, 4});
        GameObject* cam = GameObject::Create("FollowCam");
        cam->transform().SetPosition({0, 7, 0});
        cc = cam->AddComponent<CameraController>();
        cc->player = target;
    }
    Runtime::Frame();
    Vector3 p = cc->transform().position();
    float dt = Time::deltaTime();
    // x: (10 - 5 - 0) / 2 * 10 * dt; z: (4 + 0 - 0) / 2 * 10 * dt, from where the first frame left it.
    EXPECT_NEAR(p.y, 7, 1e-6f);
    Vector3 before = p;
    Runtime::Frame();
    p = cc->transform().position();
    EXPECT_NEAR(p.x - before.x, (5 - before.x) / 2 * 10 * dt, 1e-4f);
    EXPECT_NEAR(p.z - before.z, (4 - before.z) / 2 * 10 * dt, 1e-4f);
    EXPECT_NEAR(p.y, 7, 1e-6f);
}

}  // namespace
}  // namespace rw
