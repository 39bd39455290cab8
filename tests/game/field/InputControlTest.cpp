// The player's input script over the named controls, one frame at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/field/InputControl.h"
#include "kits/flock/LandingSpotController.h"
#include "tests/game/play/PlayTestSupport.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Tests drive this fixture in one rhythm: script an axis or button, step a frame, then read the
// public fields of input_. The state is refreshed by the frame, so a value read before
// Runtime::Frame would still be the previous one.
class Controls : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Log::SetEcho(false);
        Time::SetTimeScale(1);
        Prefs::OpenInMemory();
        SceneManager::CreateScene("InputTest");
        // The guard lives to the end of SetUp, so it spans both AddComponent calls and the axis
        // rates set below.
        DeferActivation defer;
        GameObject* g = GameObject::Create("Player");
        g->AddComponent<FpsPlayer>();
        input_ = g->AddComponent<InputControl>();
        // The stick tests compare results one frame after setting an axis. An infinite rate lets
        // the axis reach its scripted value within that frame; a finite one would leave it part of
        // the way there.
        for (const char* axis : {"Joystick Move X", "Joystick Move Y", "Joystick Look X", "Joystick Look Y"})
            Input::SetAxisRate(axis, std::numeric_limits<float>::infinity());
    }
    // Input, preferences and log echo are shared static state, so they are put back here for the
    // next test.
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Prefs::Close();
        Log::SetEcho(true);
    }
    InputControl* input_ = nullptr;
};

// Inside the dead zone the output is zero, and the rest of the travel is stretched back over the
// full range, so there is no jump at its edge.
TEST_F(Controls, MoveStickRadialDeadZone) {
    struct Case {
        float x, y, expectX, expectY;
    };
    // With a dead zone of 0.2, a deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, while 0.19 falls
    // just inside and gives 0. The sign survives, and full deflection still gives 1.
    const Case cases[] = {{0.19f, 0, 0, 0}, {0, -0.19f, 0, 0}, {1, 0, 1, 0}, {0.6f, 0, 0.5f, 0}, {0, -0.6f, 0, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Input::SetScriptAxis("Joystick Move X", c.x);
        Input::SetScriptAxis("Joystick Move Y", c.y);
        Runtime::Frame();
        EXPECT_NEAR(input_->moveX, c.expectX, 1e-5f);
        EXPECT_NEAR(input_->moveY, c.expectY, 1e-5f);
    }
}

TEST_F(Controls, LookStickIsSquaredThenDeadZonedAtSixtyFrames) {
    Runtime::Frames(300);  // the smoothed frame time settles on 1/60
    // The expected values hold for a smoothed frame time of 1/60, so the test stops here if that
    // is not met. The error allowed here is also why the look checks use 2e-3 where the move stick
    // uses 1e-5.
    ASSERT_NEAR(Time::smoothDeltaTime() * 60, 1, 1e-3f);
    struct Case {
        float deflection, expected;
    };
    // The order matters: 0.5 squares to 0.25, which gives (0.25 - 0.2) / 0.8 = 0.0625. A
    // deflection of 0.44 would clear a dead zone of 0.2 by itself, but its square, 0.1936, does
    // not. The -1 case shows that squaring keeps the sign.
    const Case cases[] = {{1, 1}, {0.5f, (0.5f * 0.5f - 0.2f) / 0.8f}, {-1, -1}, {0.44f, 0}};  // 0.44 < sqrt(0.2)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deflection);
        Input::SetScriptAxis("Joystick Look X", c.deflection);
        Runtime::Frame();
        EXPECT_NEAR(input_->lookInputValue().x, c.expected, 2e-3f);
        EXPECT_NEAR(input_->lookX, c.expected, 2e-3f);  // no mouse motion added
    }
}

TEST_F(Controls, DirectionButtons) {
    struct Case {
        bool left, right, forward, back;
        float x, y;
    };
    // Opposite buttons held together cancel to 0. Every case sets all four buttons, so nothing
    // stays pressed from the case before.
    const Case cases[] = {{true, false, false, false, -1, 0}, {false, true, false, false, 1, 0},
                          {true, true, false, false, 0, 0},   {false, false, true, true, 0, 0},
                          {false, false, true, false, 0, 1},  {false, false, false, true, 0, -1}};
    for (const Case& c : cases) {
        Input::SetButton("Left", Input::kScript, c.left);
        Input::SetButton("Right", Input::kScript, c.right);
        Input::SetButton("Forward", Input::kScript, c.forward);
        Input::SetButton("Back", Input::kScript, c.back);
        Runtime::Frame();
        EXPECT_EQ(input_->moveXButton, c.x);
        EXPECT_EQ(input_->moveYButton, c.y);
        // The stick is at rest here, so the button value alone has to reach moveX.
        EXPECT_EQ(input_->moveX, c.x);
    }
}

TEST_F(Controls, TriggersFireAndZoomAboveOneTenth) {
    struct Case {
        float value;
        bool on;
    };
    // The comparison is strict: exactly 0.1 is still off and 0.11 is on. The 0 that follows an
    // "on" case shows that the hold ends with the pull.
    for (Case c : {Case{0.1f, false}, Case{0.11f, true}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.value);
        Input::SetScriptAxis("Xbox R Trigger", c.value);
        Input::SetScriptAxis("Xbox L Trigger", c.value);
        Runtime::Frame();
        EXPECT_EQ(input_->fireHold, c.on);
        EXPECT_EQ(input_->zoomHold, c.on);
    }
}

TEST_F(Controls, PullingATriggerPressesFireOrZoomForOneFrame) {
    // A weapon that fires once per press reads the press: the trigger must give one per pull.
    struct Case {
        const char* axis;
        // A pointer to member lets the same pull sequence run for fire and for zoom.
        bool FpsInput::*press;
    };
    for (Case c : {Case{"Xbox R Trigger", &FpsInput::firePress}, Case{"Xbox L Trigger", &FpsInput::zoomPress}}) {
        SCOPED_TRACE(c.axis);
        Input::SetScriptAxis(c.axis, 0.1f);
        Runtime::Frame();
        EXPECT_FALSE(input_->*c.press) << "at exactly the threshold";
        Input::SetScriptAxis(c.axis, 0.11f);
        Runtime::Frame();
        EXPECT_TRUE(input_->*c.press);
        Input::SetScriptAxis(c.axis, 1);
        Runtime::Frame();
        EXPECT_FALSE(input_->*c.press) << "held is not pressed again";
        Input::SetScriptAxis(c.axis, 0);
        Runtime::Frame();
        Input::SetScriptAxis(c.axis, 0.5f);
        Runtime::Frame();
        EXPECT_TRUE(input_->*c.press) << "the next pull";
        // Let go for a frame, so that this trigger is at rest while the next one is tested.
        Input::SetScriptAxis(c.axis, 0);
        Runtime::Frame();
    }
}

// In toggle mode a press flips zoomHold and the release leaves it alone. Button and trigger share
// one latch: the button turns the zoom on and the trigger turns it off again.
TEST_F(Controls, ToggleZoomLatchesOnEachPressOfButtonOrTrigger) {
    input_->zoomToggle = true;
    auto press = [](auto set) {
        set(true);
        // Three frames down and three up, so both the press and the release have been processed
        // before the latch is read.
        Runtime::Frames(3);
        set(false);
        Runtime::Frames(3);
    };
    auto button = [](bool on) { on ? Input::Press("Zoom") : Input::Release("Zoom"); };
    auto trigger = [](bool on) { Input::SetScriptAxis("Xbox L Trigger", on ? 1.0f : 0.0f); };
    press(button);
    EXPECT_TRUE(input_->zoomHold) << "still zoomed after the release";
    press(trigger);
    EXPECT_FALSE(input_->zoomHold);
    // The latch is off at this point, so the hold seen next comes from the button itself.
    input_->zoomToggle = false;
    Input::Press("Zoom");
    Runtime::Frame();
    EXPECT_TRUE(input_->zoomHold);
    Input::Release("Zoom");
    Runtime::Frame();
    EXPECT_FALSE(input_->zoomHold) << "hold to zoom lets go with the button";
}

TEST_F(Controls, ButtonsReadHeldPressedAndReleased) {
    Input::Press("Fire");
    Input::Press("Use");
    Input::Press("Select Weapon 0");
    Runtime::Frame();
    EXPECT_TRUE(input_->fireHold);
    EXPECT_TRUE(input_->firePress);
    EXPECT_TRUE(input_->usePress);
    EXPECT_TRUE(input_->selectWeap0Press);
    // A second frame with nothing changed tells the two kinds of flag apart: the hold stays true
    // while the press has already dropped.
    Runtime::Frame();
    EXPECT_TRUE(input_->fireHold);
    EXPECT_FALSE(input_->firePress);
    EXPECT_TRUE(input_->useHold);
    Input::Release("Use");
    Runtime::Frame();
    EXPECT_TRUE(input_->usePressUp);
    EXPECT_FALSE(input_->useHold);
}

TEST_F(Controls, TheWheelHoldsTheLookAndLettingGoSelectsTheSlotPointedAt) {
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        // Ten slots share the circle, 36 degrees apart, with slot 1 straight up and the rest
        // following clockwise. Slot 4 lies at 108 degrees, so the stick reads about x 0.95, y
        // -0.31.
        const float a = 36.0f * static_cast<float>(slot - 1) * kDeg2Rad;
        Input::Press("Weapon Wheel");
        Input::SetScriptAxis("Joystick Look X", std::sin(a));
        Input::SetScriptAxis("Joystick Look Y", std::cos(a));
        Runtime::Frame();
        EXPECT_TRUE(input_->wheel.open());
        EXPECT_EQ(input_->wheel.pointed(), slot);
        EXPECT_EQ(input_->lookX, 0) << "the stick points at the wheel, the view stays";
        EXPECT_EQ(input_->lookY, 0);
        for (int n = 0; n < 10; ++n) EXPECT_FALSE(input_->selectWeapPress(n));
        // The stick stays deflected while the button is let go, so the wheel still has a slot to
        // select on the release frame.
        Input::Release("Weapon Wheel");
        Runtime::Frame();
        // Slots 1 to 9 press the selection of the same number, and slot 10 wraps to 10 % 10 = 0.
        for (int n = 0; n < 10; ++n) EXPECT_EQ(input_->selectWeapPress(n), n == slot % 10) << n;
        EXPECT_FALSE(input_->wheel.open());
        // The absolute values keep components of opposite sign from cancelling in the sum.
        EXPECT_NE(std::fabs(input_->lookX) + std::fabs(input_->lookY), 0) << "the stick looks again";
        // Centre the stick and run a frame, so the next slot starts with no leftover look input or
        // selection press.
        Input::SetScriptAxis("Joystick Look X", 0);
        Input::SetScriptAxis("Joystick Look Y", 0);
        Runtime::Frame();
    }
}

TEST_F(Controls, DpadPressesOnlyOnTheFirstFrame) {
    struct Step {
        float x;
        bool rightHold, rightPress, leftHold, leftPress;
    };
    // Going from 1 straight to -1 ends the right hold and presses left in the same frame. Coming
    // back to 1 is a new press, and so is 1 after a rest at 0.
    const Step steps[] = {{1, true, true, false, false},   {1, true, false, false, false},
                          {-1, false, false, true, true},  {1, true, true, false, false},
                          {0, false, false, false, false}, {1, true, true, false, false}};
    for (const Step& s : steps) {
        Input::SetScriptAxis("Xbox Dpad X", s.x);
        Runtime::Frame();
        EXPECT_EQ(input_->xboxDpadRightHold, s.rightHold);
        EXPECT_EQ(input_->xboxDpadRightPress, s.rightPress);
        EXPECT_EQ(input_->xboxDpadLeftHold, s.leftHold);
        EXPECT_EQ(input_->xboxDpadLeftPress, s.leftPress);
    }
}

TEST_F(Controls, ARestartingLevelDropsFireAndReadsNothingElse) {
    Input::Press("Fire");
    Input::Press("Forward");
    Runtime::Frame();
    input_->gameObject()->GetComponent<FpsPlayer>()->SetRestarting(true);
    // Fire stays pressed and Forward is released, so each result below contradicts the real
    // button: fire reads false because of the restart, and forward keeps its old true.
    Input::Release("Forward");
    Runtime::Frame();
    EXPECT_FALSE(input_->fireHold);
    EXPECT_TRUE(input_->forwardHold);  // last frame's value, unread
}

TEST_F(Controls, TheCallerHoldsWithoutALevel) {
    // This fixture sets up no level controller, landing controller or HUD, so Flute has to set the
    // hold without them.
    input_->Flute(true);
    EXPECT_TRUE(input_->grenadeHold);
}

// The caller in a level: the level controller with a landing controller, the HUD, and the player.
class Caller : public test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        BuildAndStart(Level(5));
        gm->_landingSpotController = test::Obj("CallerSpots")->AddComponent<LandingSpotController>();
        GameObject* player = test::Obj("CallerPlayer");
        player->AddComponent<FpsPlayer>();
        input_ = player->AddComponent<InputControl>();
        // Run one frame with the level and the player both in place before a test calls Flute.
        Runtime::Frame();
    }
    // The level controller names the landing controller in the log each time it lands the birds.
    int Landings() const { return test::LogCount("CallerSpots"); }
    int Heard() const { return gm->CallingSource->oneShotCount(); }
    InputControl* input_ = nullptr;
};

// Releasing the caller starts a 3 s tail during which grenadeHold stays true, and a new press must
// replace the tail already running.
TEST_F(Caller, PressAgainWithinTheTailKeepsItOn) {
    input_->Flute(true);
    EXPECT_TRUE(input_->grenadeHold);
    input_->Flute(false);
    Runtime::Frames(120);  // 2 s
    EXPECT_TRUE(input_->grenadeHold);
    input_->Flute(true);
    input_->Flute(false);
    // The first release's 3 s run out within these frames. Had the second press not cancelled that
    // tail, the hold would already be off.
    Runtime::Frames(150);  // 4.5 s after the first release, 2.5 s after the last
    EXPECT_TRUE(input_->grenadeHold);
    EXPECT_EQ(Prefs::GetInt("FUIT_HELP_COMMING", 0), 0);
    // 150 + 40 frames are about 3.17 s after the last release.
    Runtime::Frames(40);  // past 3 s after the last release
    EXPECT_FALSE(input_->grenadeHold);
    EXPECT_EQ(Prefs::GetInt("FUIT_HELP_COMMING", 0), 1);
    EXPECT_EQ(Landings(), 2);
    EXPECT_EQ(Heard(), 2);
    EXPECT_EQ(Prefs::GetInt("FUIT_HELP", 0), 1);  // the HUD's first-press hint is done
}

TEST_F(Caller, APressTheLevelControllerLandedAlreadyLandsNoMore) {
    Input::Press("Throw Grenade");  // a key holds the caller's control, which the level controller watches
    Runtime::Frame();
    EXPECT_EQ(Landings(), 1);
    input_->Flute(true);
    EXPECT_EQ(Landings(), 1);
    EXPECT_EQ(Heard(), 1);
    Input::Release("Throw Grenade");
    input_->Flute(false);
    // One frame is far shorter than the 3 s tail, yet the next press lands the birds again: it
    // counts as a new press even so soon after the last.
    Runtime::Frame();
    input_->Flute(true);
    EXPECT_EQ(Landings(), 2);
}

TEST_F(Caller, FirstReleaseShowsTheHelpOnce) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        input_->Flute(true);
        input_->Flute(false);
        // 190 frames are about 3.17 s, just past the tail, and the help appears by then.
        Runtime::Frames(190);
        EXPECT_EQ(test::Active(hud->HelpingText[0]), round == 0);
        SetActive(hud->HelpingText[0], false);  // read; a second showing would bring it back
    }
    EXPECT_EQ(Prefs::GetInt("FUIT_HELP_COMMING", 0), 1);
}

}  // namespace
}  // namespace rw
