// Getting into the tutorial's car: at either door a prompt names the use key or the pad button (or asks
// for a tap), and each of them puts the player behind the wheel; nowhere else, and not while paused.
#include "GamePlayTest.h"

#include "content/player/PlayerControlsLayout.h"
#include "engine/input/InputDevice.h"
#include "game/progress/GameSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/CarDoor.h"
#include "game/play/LevelInPlay.h"
#include "kits/vehicles/FollowCamera.h"

namespace rw::test {
namespace {

using GS = GameSettings;

// Shared steps for the car tests: StartTheRide begins the level and finds the prompt, WalkTo
// brings the player to a door, and Driving tells whether they got in. The prompt pointer belongs
// to the running game, so StartTheRide must be called again after a TearDown and SetUp.
class CarEntry : public GamePlayTest {
protected:
    void StartTheRide() {
        Start(0, 5, 1);
        Run("click ObjectiveOk");
        Runtime::Frames(2);
        Transform* t = hud->playerCanvas->transform().Find("GetInPrompt");
        prompt = t ? t->gameObject() : nullptr;
        // A failed ASSERT leaves only this helper, which is why tests check HasFatalFailure before
        // they use the prompt.
        ASSERT_TRUE(prompt);
    }

    // Walks the player from where they stand up to the spot of `volume`, as a player heads for it.
    void WalkTo(const char* volume) {
        GameObject* spot = GameObject::Find(std::string(volume) + "Spot");
        ASSERT_TRUE(spot) << volume;
        // Height is dropped, so the player arrives by ground distance even if the spot lies higher
        // or lower than their own position.
        auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
        const float took = Until(
            [&] {
                const Vector3 to = flat(spot->transform().position()) - flat(gm->Player->transform().position());
                if (to.magnitude() < 0.5f) return true;
                // The aim is renewed on each call, which corrects any drift. The target is the
                // camera's position plus a flat offset, so the look stays level, and pushing the
                // stick forward then walks towards the spot.
                gm->PlayerCamera->GetComponent<FpsLook>()->AimAt(gm->PlayerCamera->transform().position() + to);
                Input::SetScriptAxis("Joystick Move Y", 1);
                return false;
            },
            8);
        // A script axis keeps its value until it is set again. It is zeroed before the check on
        // the time taken, so the player stops even when the walk timed out.
        Input::SetScriptAxis("Joystick Move Y", 0);
        Runtime::Frames(2);
        ASSERT_GE(took, 0) << "the walk to " << volume << " never got there";
    }

    // Both halves are needed: the driving canvas is up and the player on foot is put away.
    bool Driving() const { return Active(hud->RccCanvas) && !Active(gm->PlayerRoot); }

    GameObject* prompt = nullptr;
};

TEST_F(CarEntry, EitherDoorTakesTheKeyThePadButtonOrTheTap) {
    struct Case {
        const char* door;
        const char* way;  // a control to press, or "tap" on the prompt
    };
    const Case cases[] = {{"CarDoorLeft", CarDoor::kControl},
                          {"CarDoorRight", CarDoor::kControl},
                          {"CarDoorLeft", "tap"},
                          {"CarDoorRight", "tap"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.door << " " << c.way);
        StartTheRide();
        // Leaving here skips the TearDown below, so the one gtest runs afterwards still matches
        // the last SetUp.
        if (HasFatalFailure()) return;
        EXPECT_FALSE(Active(prompt)) << "the prompt shows away from the car";
        WalkTo(c.door);
        ASSERT_TRUE(Active(prompt));
        EXPECT_FALSE(Driving());
        if (std::string(c.way) == "tap") {
            Tap(prompt);
        } else {
            // The control is held over two frames so that the game gets to see it down before it
            // is let go.
            Input::Press(c.way);
            Runtime::Frames(2);
            Input::Release(c.way);
        }
        Runtime::Frames(2);
        EXPECT_TRUE(Driving());
        EXPECT_FALSE(Active(prompt));
        EXPECT_FALSE(Active(GameObject::Find("CarDoorLeft")));
        EXPECT_FALSE(Active(GameObject::Find("CarDoorRight")));
        // Once in, the player is no longer on foot, so the next case needs a new game. The last
        // SetUp is matched by gtest's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(CarEntry, ThePromptNamesWhatTheUseControlIsBoundTo) {
    StartTheRide();
    WalkTo("CarDoorLeft");
    ASSERT_TRUE(Active(prompt));
    ASSERT_FALSE(GS::Bind(14, true, "Gamepad Back"));  // Use on the pad's Back
    using K = InputDevice::Kind;
    struct Case {
        K device;
        const char* cap;
        const char* caption;
    };
    const Case cases[] = {
        {K::Keyboard, "E", "Get in"}, {K::Gamepad, "Back", "Get in"}, {K::Touch, "", "Tap here to get in"}};
    Text* caption = prompt->transform().Find("Label")->gameObject()->GetComponent<Text>();
    Transform* cap = prompt->transform().Find("UseKey");
    ASSERT_TRUE(caption && cap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The prompt follows the device noted last and needs a frame to redraw its text. Only the
        // pad's binding was changed, so the keyboard still shows E while the pad's "Gamepad Back"
        // is shortened to "Back".
        InputDevice::Note(c.device);
        Runtime::Frame();
        EXPECT_EQ(cap->Find("Key")->gameObject()->GetComponent<Text>()->text, c.cap);
        EXPECT_EQ(cap->gameObject()->GetComponent<Image>()->enabled(), *c.cap != 0);
        EXPECT_EQ(caption->text, c.caption);
    }
}

TEST_F(CarEntry, TheMouseAndTheRightStickLookRoundTheCarWhileDriving) {
    StartTheRide();
    if (HasFatalFailure()) return;
    WalkTo("CarDoorLeft");
    Input::Press(CarDoor::kControl);
    Runtime::Frames(2);
    Input::Release(CarDoor::kControl);
    Runtime::Frames(2);
    ASSERT_TRUE(Driving());
    EXPECT_TRUE(LevelInPlay::Now()) << "the window keeps the mouse";
    auto* cam = gm->CarCamera->GetComponent<FollowCamera>();
    ASSERT_TRUE(cam);
    Input::SetBindings(PlayerControlsLayout::DesktopBindings());
    Input::DeviceDelta("Mouse X", 200);  // window points
    Runtime::Frame();
    EXPECT_NEAR(cam->lookYaw(), 200 * PlayerControlsLayout::kMouseLookScale * 12, 0.01f);
    Input::SetScriptAxis("Joystick Look X", -1);
    Runtime::Frames(30);
    Input::SetScriptAxis("Joystick Look X", 0);
    // The mouse left the yaw near 30 and thirty frames of the stick take about 60 off it, so
    // roughly -30 is expected.
    EXPECT_NEAR(cam->lookYaw(), 30 - 60, 2.5f) << "half a second of the stick held left";
    Seconds(5);
    EXPECT_NEAR(cam->lookYaw(), 0, 0.5f) << "back behind the car";
}

TEST_F(CarEntry, APausedLevelAndABareWalkPastTheBumperGetNobodyIn) {
    StartTheRide();
    // Behind the car, where nothing but a walk past leads.
    GameObject* car = gm->Jeep.get();
    gm->Player->GetComponent<FpsPlayer>()->Teleport(car->transform().position() - car->transform().forward() * 4.5f);
    Runtime::Frames(10);
    EXPECT_FALSE(Active(prompt));
    EXPECT_FALSE(Driving());
    // WalkTo heads in a straight line, so the player goes back to the level's starting place first
    // instead of setting out from behind the car.
    gm->Player->GetComponent<FpsPlayer>()->Teleport(gm->CurrentLevel.playerPos->transform().position());
    Runtime::Frames(10);
    WalkTo("CarDoorLeft");
    ASSERT_TRUE(Active(prompt));
    // The pause comes while the player stands at the door with the prompt up, so the pause alone
    // can keep the key from working.
    Run("click PauseBtn");
    WatchAd();
    Input::Press(CarDoor::kControl);
    Runtime::Frames(3);
    Input::Release(CarDoor::kControl);
    Runtime::Frames(3);
    EXPECT_FALSE(Driving());
    Run("click Resume");
    // The same press from the same place now works, which shows that the spot and the control were
    // right all along.
    Input::Press(CarDoor::kControl);
    Runtime::Frames(3);
    Input::Release(CarDoor::kControl);
    EXPECT_TRUE(Driving());
}

}  // namespace
}  // namespace rw::test
