/*
 * Feeds hand-built SDL events to a DesktopInput and reads the outcome back through Input,
 * InputDevice and the interface, with the player's on-screen controls laid out on a 1280x720
 * window. The usual path is an event into Handle, then Runtime::Frame so that the controls take it
 * in, then a query of the named buttons and axes. SetLookWanted tells the input whether play is
 * on, which decides whether the mouse looks and shoots or points, and whether keys like Escape
 * drive controls or move the focus. Input, EventSystem and the canvas size are shared statics, so
 * the fixture sets them afresh for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/PlayerControlsLayout.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFocus.h"
#include "render/gles/UiDrawList.h"
#include "render/input/DesktopInput.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

// The zeroed event leaves the repeat flag and the modifiers at 0, so this is a fresh, unshifted
// press. Tests that need either set it on the result.
SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// The position is in window units with y growing downward, the same frame that Drawn answers in.
SDL_Event Mouse(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The position and the step are separate fields and nothing here keeps them in line. A caller that
// drags passes both to match: from a press at (900, 200), a step of 60 ends at (960, 200).
SDL_Event Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// SDL gives touches as fractions of the window, 0 to 1, so callers divide window pixels by 1280
// and 720.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event PadButton(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

// SDL axes are 16-bit: sticks run from -32768 to 32767 with positive y down, triggers from 0 to
// 32767. A value beyond that would be cut by the cast.
SDL_Event PadAxis(SDL_GameControllerAxis a, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

// The player's on-screen controls and desktop bindings on a 1280x720 window.
class DesktopInputTest : public EngineTest {
public:
    // The frame comes last, so the freshly built layout has been through one update before a test
    // asks where a control is or presses it.
    void SetUp() override {
        EngineTest::SetUp();
        EventSystem::Reset();
        Input::Reset();
        SceneManager::CreateScene("Test");
        Canvas::SetScreenSize({1280, 720});
        Input::SetBindings(PlayerControlsLayout::DesktopBindings());
        PlayerControlsLayout::Build(nullptr, nullptr);
        input.SetScreen(1280, 720, 1);
        Runtime::Frame();
    }
    // These statics outlive the fixture, so a control that a test leaves held must not be carried
    // into whatever runs next in the same program.
    void TearDown() override {
        EventSystem::Reset();
        EngineTest::TearDown();
        Input::Reset();
    }
    // Centre of the drawn element, in window pixels from the top-left.
    static Vector2 Drawn(const std::string& name) {
        // Item rectangles measure y from the bottom while mouse events measure it from the top,
        // hence the flip: a centre at y 100 becomes 620. If several items share the name, the
        // first in the list wins.
        UiDrawList list;
        list.Build(nullptr, {1280, 720});
        for (const auto& item : list.items())
            if (item.object->name() == name) return {item.pixels.center().x, 720 - item.pixels.center().y};
        // ADD_FAILURE does not stop the test, so the caller carries on with a default position and
        // its later checks may fail as well.
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }
    // Mouse events carry whole numbers, so a fractional centre is cut to less than a pixel away
    // from where it was drawn.
    void Click(Uint8 button, bool down, Vector2 at) {
        input.Handle(Mouse(button, down, static_cast<int>(at.x), static_cast<int>(at.y)));
    }
    // GoogleTest builds a new fixture for each test, so no held key, focus state or look mode
    // passes from one to the next.
    DesktopInput input;
};

TEST_F(DesktopInputTest, KeysDriveTheirNamedControlsWhileHeld) {
    input.SetLookWanted(true);  // in play: out of it the arrows, Tab and Escape move the focus
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_W, "Forward"},         {SDL_SCANCODE_LEFT, "Left"},
        {SDL_SCANCODE_LSHIFT, "Sprint"},     {SDL_SCANCODE_SPACE, "Jump"},
        {SDL_SCANCODE_ESCAPE, "Pause"},      {SDL_SCANCODE_TAB, "Select Next Weapon"},
        {SDL_SCANCODE_3, "Select Weapon 3"}, {SDL_SCANCODE_0, "Select Weapon 0"},
        {SDL_SCANCODE_R, "Reload"}};
    for (auto [code, control] : cases) {
        SCOPED_TRACE(control);
        input.Handle(Key(code, true));
        Runtime::Frame();
        EXPECT_TRUE(Input::GetButtonDown(control));
        // A held key makes the system send further down events marked as repeats. One sent between
        // press and release must not upset the pairing: a single release still lets the control
        // go.
        SDL_Event repeat = Key(code, true);
        repeat.key.repeat = 1;
        input.Handle(repeat);
        input.Handle(Key(code, false));
        Runtime::Frame();
        EXPECT_TRUE(Input::GetButtonUp(control));
        EXPECT_FALSE(Input::GetButton(control));
    }
}

TEST_F(DesktopInputTest, AMouseClickOnTheDrawnFireButtonHoldsFireAsAFingerWould) {
    Vector2 fire = Drawn("Fire");
    Click(SDL_BUTTON_LEFT, true, fire);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    Click(SDL_BUTTON_LEFT, false, fire);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire"));

    // The same button of the mouse elsewhere is a finger on the look area: no shot.
    Click(SDL_BUTTON_LEFT, true, {900, 200});
    input.Handle(Motion(960, 200, 60, 0));
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_GT(Input::GetAxisRaw("Mouse X"), 0);
    Click(SDL_BUTTON_LEFT, false, {960, 200});
}

TEST_F(DesktopInputTest, TheMouseDrivesTheStickAndFireButtonsOnAHighDensityScreen) {
    // The last argument is the pixel density: the screen is 2560x1440 pixels, but the mouse still
    // moves over a 1280x720 window.
    input.SetScreen(2560, 1440, 2);
    Canvas::SetScreenSize({2560, 1440});
    Runtime::Frame();
    // The list is in pixels and mouse events are in window units, so the flipped centre is halved.
    // An item centred at (400, 300) is pressed at (200, 570).
    UiDrawList list;
    list.Build(nullptr, {2560, 1440});
    Vector2 stick;
    for (const auto& item : list.items())
        if (item.object->name() == "MoveStick")
            stick = {item.pixels.center().x / 2, (1440 - item.pixels.center().y) / 2};
    Click(SDL_BUTTON_LEFT, true, stick);
    // 200 window units are 400 pixels at this density, far enough that the stick's value stops at
    // its limit of 1.
    input.Handle(Motion(static_cast<int>(stick.x), static_cast<int>(stick.y) - 200, 0, -200));
    Runtime::Frame();
    EXPECT_NEAR(Input::GetAxisRaw("Joystick Move Y"), 1, 1e-3f);  // pushed to the rim
    Click(SDL_BUTTON_LEFT, false, stick);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), 0);
}

TEST_F(DesktopInputTest, InPlayTheMouseLooksByMovingLeftFiresAndRightZooms) {
    // Taken before any mouse event, because the on-screen controls are no longer drawn once the
    // mouse is the last device used.
    const Vector2 zoom = Drawn("Zoom");
    EXPECT_FALSE(input.looking());
    input.SetLookWanted(true);
    EXPECT_TRUE(input.looking());  // no button held, no click needed
    // The expected look comes from the step (20, -10) alone. SDL counts upward movement as
    // negative, so -10 must come out as +10 times the scale.
    input.Handle(Motion(660, 350, 20, -10));
    Click(SDL_BUTTON_LEFT, true, zoom);  // over a drawn button it is still the trigger
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 20 * PlayerControlsLayout::kMouseLookScale);  // up positive
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 10 * PlayerControlsLayout::kMouseLookScale);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_FALSE(Input::GetButton("Zoom"));
    Click(SDL_BUTTON_RIGHT, true, {660, 350});
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButton("Zoom"));
    EXPECT_TRUE(Input::GetButton("Fire"));
    Click(SDL_BUTTON_LEFT, false, {660, 350});
    Click(SDL_BUTTON_RIGHT, false, {660, 350});
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButton("Zoom"));
    // Look movement lasts one frame: the earlier step was used up then, and nothing has moved
    // since.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
}

TEST_F(DesktopInputTest, APauseFreesTheMouseMidShotAndItPointsAtPanelsUntilPlayResumes) {
    const Vector2 fire = Drawn("Fire");
    input.SetLookWanted(true);
    Click(SDL_BUTTON_LEFT, true, {640, 360});
    Click(SDL_BUTTON_RIGHT, true, {640, 360});
    Runtime::Frame();
    ASSERT_TRUE(Input::GetButton("Fire"));
    // Both buttons are still physically down here, so ending play has to let go of Fire and Zoom
    // itself, with no up event to prompt it.
    input.SetLookWanted(false);  // Escape paused the level
    EXPECT_FALSE(input.looking());
    input.Handle(Motion(700, 360, 60, 0));
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButton("Zoom"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
    // The buttons come up after the pause: no stray release, and the left button points again.
    Click(SDL_BUTTON_LEFT, false, {700, 360});
    Click(SDL_BUTTON_RIGHT, false, {700, 360});
    Click(SDL_BUTTON_LEFT, true, fire);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));  // through the on-screen button, as a finger
    Click(SDL_BUTTON_LEFT, false, fire);
    input.SetLookWanted(true);  // resumed
    EXPECT_TRUE(input.looking());
}

TEST_F(DesktopInputTest, LosingFocusFreesTheMouseAndTheFirstClickBackOnlyTakesItBack) {
    input.SetLookWanted(true);
    input.ReleaseAll();
    input.SetFocus(false);
    EXPECT_FALSE(input.looking());
    // Look is still wanted throughout, since nothing withdrew it. Only the click is missing before
    // the mouse is taken again.
    input.SetFocus(true);
    EXPECT_FALSE(input.looking());  // back in the window, but the player has not clicked into it
    // Both halves of this click are swallowed. Were only the press dropped, the release could
    // still show up as a Fire button going up.
    Click(SDL_BUTTON_LEFT, true, {640, 360});
    Click(SDL_BUTTON_LEFT, false, {640, 360});
    Runtime::Frame();
    EXPECT_TRUE(input.looking());
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonUp("Fire"));
    Click(SDL_BUTTON_LEFT, true, {640, 360});
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    Click(SDL_BUTTON_LEFT, false, {640, 360});

    // Focus lost outside play (in a menu) costs no click when the level starts.
    input.SetLookWanted(false);
    // Nothing was looking when the focus went, so there is no mouse to win back and looking starts
    // at once.
    input.SetFocus(false);
    input.SetFocus(true);
    input.SetLookWanted(true);
    EXPECT_TRUE(input.looking());
}

TEST_F(DesktopInputTest, TheMouseAsAFingerNeverLooksAndPlaysTheOnScreenControls) {
    input.SetMouseAsFinger(true);
    // Finger mode outranks the wish to look but does not erase it: switching the mode off below
    // brings the look back without a second SetLookWanted.
    input.SetLookWanted(true);
    EXPECT_FALSE(input.looking());
    Vector2 fire = Drawn("Fire");
    Click(SDL_BUTTON_LEFT, true, fire);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    // The event came from a mouse but is noted as touch, the kind for which the on-screen controls
    // stay drawn.
    EXPECT_EQ(InputDevice::last(), InputDevice::Kind::Touch);
    Click(SDL_BUTTON_LEFT, false, fire);
    input.SetMouseAsFinger(false);
    EXPECT_TRUE(input.looking());
}

TEST_F(DesktopInputTest, EachPressNotesItsDeviceAndTheOnScreenControlsFollowIt) {
    using K = InputDevice::Kind;
    struct Case {
        const char* what;
        SDL_Event event;
        K device;
    };
    // The order matters, as all cases run on one input and the last device carries over. The final
    // one relies on this: a drift of 3000 out of 32767, about 9%, must leave the keyboard that the
    // mouse button noted just before.
    const Case cases[] = {
        {"a key", Key(SDL_SCANCODE_W, true), K::Keyboard},
        {"a finger", Finger(SDL_FINGERDOWN, 5, 0.9f, 0.2f), K::Touch},
        {"a pad button", PadButton(SDL_CONTROLLER_BUTTON_A, true), K::Gamepad},
        {"the mouse", Motion(100, 100, 3, 0), K::Keyboard},
        {"a stick pushed", PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 20000), K::Gamepad},
        {"the mouse button", Mouse(SDL_BUTTON_LEFT, true, 100, 100), K::Keyboard},
        {"a resting stick's drift", PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 3000), K::Keyboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.Handle(c.event);
        EXPECT_EQ(InputDevice::last(), c.device);
        // Built without a Runtime::Frame in between, so the controls have to appear or vanish as
        // soon as the event is handled.
        UiDrawList list;
        list.Build(nullptr, {1280, 720});
        bool fireDrawn = false;
        for (const auto& item : list.items()) fireDrawn = fireDrawn || item.object->name() == "Fire";
        EXPECT_EQ(fireDrawn, c.device == K::Touch);
    }
    // The last case left the keyboard as the current device, which alone would hide the controls,
    // so this shows the setting overriding it.
    InputDevice::SetTouchControlsAlwaysShown(true);
    EXPECT_TRUE(InputDevice::TouchControlsShown());
}

TEST_F(DesktopInputTest, TheWheelFeedsTheScrollWheelForOneFrame) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise field is filled in and the whole-step y stays 0, so the axis value has to
    // come from this one.
    e.wheel.preciseY = -1;
    input.Handle(e);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Scroll Wheel"), -1);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Scroll Wheel"), 0);
}

TEST_F(DesktopInputTest, GamepadSticksTriggersAndButtonsReachTheirControls) {
    // Without play, the A button and the d-pad would move the interface focus instead of reaching
    // the controls.
    input.SetLookWanted(true);
    struct Case {
        SDL_GameControllerAxis axis;
        int raw;
        const char* control;
        float expected;
    };
    // SDL's range is lopsided, yet full deflection either way must read 1. Stick y changes sign,
    // so -32768 becomes 1. Half deflection, 16384 of 32767, is 0.500015, which the 1e-4 tolerance
    // below allows for.
    const Case cases[] = {{SDL_CONTROLLER_AXIS_LEFTX, 32767, "Joystick Move X", 1},
                          {SDL_CONTROLLER_AXIS_LEFTY, -32768, "Joystick Move Y", 1},  // pushed up
                          {SDL_CONTROLLER_AXIS_RIGHTX, -16384, "Joystick Look X", -0.5f},
                          {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Xbox R Trigger", 1},
                          {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, "Xbox L Trigger", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        input.Handle(PadAxis(c.axis, c.raw));
        Runtime::Frame();
        EXPECT_NEAR(Input::GetAxisRaw(c.control), c.expected, 1e-4f);
    }
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true));
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Xbox Dpad Y"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Xbox Dpad X"), -1);

    // The sticks, trigger and buttons above are all still held and no up event follows, so the
    // removal itself must let them go.
    SDL_Event pulled{};
    pulled.type = SDL_CONTROLLERDEVICEREMOVED;
    input.Handle(pulled);
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
    for (const char* control : {"Joystick Move X", "Joystick Move Y", "Xbox R Trigger", "Xbox Dpad X", "Xbox Dpad Y"})
        EXPECT_FLOAT_EQ(Input::GetAxisRaw(control), 0) << control;
}

TEST_F(DesktopInputTest, TwoFingersWithLargeIdsWorkTheStickAndFireTogether) {
    Vector2 fire = Drawn("Fire"), stick = Drawn("MoveStick");
    // The two ids differ only above their low 16 bits, which are 0x0001 in both. If ids were cut
    // to 16 bits, the second finger would be mistaken for the first.
    input.Handle(Finger(SDL_FINGERDOWN, 0x7fff0001, stick.x / 1280, stick.y / 720));
    input.Handle(Finger(SDL_FINGERMOTION, 0x7fff0001, (stick.x + 300) / 1280, stick.y / 720));
    input.Handle(Finger(SDL_FINGERDOWN, 0x10001, fire.x / 1280, fire.y / 720));
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 1);
    EXPECT_TRUE(Input::GetButton("Fire"));
    input.Handle(Finger(SDL_FINGERUP, 0x10001, fire.x / 1280, fire.y / 720));
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Fire"));
    // Lifting one finger must end only its own press, so the other still holds the stick at its
    // limit.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 1);
}

TEST_F(DesktopInputTest, LosingFocusLetsGoOfKeysSticksPointersAndTheLook) {
    const Vector2 fire = Drawn("Fire");
    input.Handle(Key(SDL_SCANCODE_W, true));
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Click(SDL_BUTTON_LEFT, true, fire);
    Runtime::Frame();
    ASSERT_TRUE(Input::GetButton("Forward"));
    ASSERT_TRUE(Input::GetButton("Fire"));
    // Look begins while the left button is already down as a pointer on Fire, so the release below
    // has to cover a press made before play started.
    input.SetLookWanted(true);
    ASSERT_TRUE(input.looking());
    input.ReleaseAll();
    input.SetFocus(false);
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Forward"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0);
    EXPECT_FALSE(input.looking());
    // A key that was down before the focus went comes back up without a stale release.
    input.Handle(Key(SDL_SCANCODE_W, false));
    input.Handle(Key(SDL_SCANCODE_W, true));
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Forward"));
}

TEST_F(DesktopInputTest, APressTheFullScreenLayerTakesNeverReachesTheControls) {
    int taken = 0;
    // The comma expression counts the call and then answers true, which claims the press for the
    // layer.
    input.takesPress = [&](Vector2) { return ++taken, true; };
    Vector2 fire = Drawn("Fire");
    Click(SDL_BUTTON_LEFT, true, fire);
    Runtime::Frame();
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Input::GetButton("Fire"));
    input.takesPress = nullptr;  // the layer went away while the button was down
    // This release belongs to a press the controls never saw. It has to pass without effect and
    // leave the next press free to work normally.
    Click(SDL_BUTTON_LEFT, false, fire);
    Click(SDL_BUTTON_LEFT, true, fire);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
}

TEST_F(DesktopInputTest, OutOfPlayTheInterfaceKeysAndPadButtonsMoveTheFocusNotTheControls) {
    std::vector<UiFocus::Action> queued;
    // The hook refers to a local list, while the input belongs to the fixture and outlives the
    // test body. That is why it is cleared at the end.
    input.takesNavigation = [&](UiFocus::Action a) { return queued.push_back(a), true; };
    using A = UiFocus::Action;
    struct Case {
        SDL_Event event;
        A action;
        const char* control;  // what it drives in play
    };
    SDL_Event shiftTab = Key(SDL_SCANCODE_TAB, true);
    shiftTab.key.keysym.mod = KMOD_LSHIFT;
    const Case cases[] = {
        {Key(SDL_SCANCODE_UP, true), A::Up, "Forward"},
        {Key(SDL_SCANCODE_TAB, true), A::Next, "Select Next Weapon"},
        {shiftTab, A::Previous, "Select Next Weapon"},
        {Key(SDL_SCANCODE_RETURN, true), A::Submit, ""},
        {Key(SDL_SCANCODE_ESCAPE, true), A::Back, "Pause"},
        {PadButton(SDL_CONTROLLER_BUTTON_A, true), A::Submit, "Jump"},
        {PadButton(SDL_CONTROLLER_BUTTON_B, true), A::Back, "Crouch"},
        {PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true), A::NextTab, "Melee Attack"},
        {PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), A::Left, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        queued.clear();
        input.Handle(c.event);
        Runtime::Frame();
        // Exactly one action per press, even after a frame has run: two would skip an entry in a
        // menu.
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0], c.action);
        if (*c.control) {
            EXPECT_FALSE(Input::GetButton(c.control));
        }
        // The release is the same event with its type switched. The table holds only keys and pad
        // buttons, so anything that is not a key down must be a pad button.
        SDL_Event up = c.event;
        up.type = up.type == SDL_KEYDOWN ? SDL_KEYUP : SDL_CONTROLLERBUTTONUP;
        input.Handle(up);
    }
    // A key pressed out of play and let go in play releases nothing it never held.
    input.Handle(Key(SDL_SCANCODE_ESCAPE, true));
    input.SetLookWanted(true);
    input.Handle(Key(SDL_SCANCODE_ESCAPE, false));
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButtonUp("Pause"));
    input.Handle(Key(SDL_SCANCODE_ESCAPE, true));
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Pause")) << "in play Escape pauses";
    input.takesNavigation = nullptr;
}

TEST_F(DesktopInputTest, AHeldDirectionOfThePadMovesOnceThenRepeats) {
    std::vector<double> moves;
    double now = 10;
    // The hook reads the clock by reference, so each move is stamped with the time of the tick
    // that caused it. The loop below sets the clock inside the call's argument, before Tick runs.
    input.takesNavigation = [&](UiFocus::Action) { return moves.push_back(now), true; };
    input.Tick(now);
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767));  // the stick pushed down
    // The last tick is at 11.05, after the seventh move at 11.0 and before an eighth would come at
    // 11.12.
    for (int i = 0; i <= 105; ++i) input.Tick(now = 10 + i * 0.01);
    // At once, after 0.4 s, then every 0.12 s: 10, 10.4, 10.52, 10.64, 10.76, 10.88, 11.0.
    ASSERT_EQ(moves.size(), 7u);
    // Ticks are 0.01 s apart, so a move may land up to one tick late. The tolerance is just over
    // that.
    EXPECT_NEAR(moves[1] - moves[0], 0.4, 0.011);
    EXPECT_NEAR(moves[2] - moves[1], 0.12, 0.011);
    input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    input.Tick(now);
    // A full second is several repeat intervals, so a direction still held would certainly have
    // moved again.
    input.Tick(now + 1);
    EXPECT_EQ(moves.size(), 7u) << "a released stick stops";
    // A tap of the d-pad between two frames still moves once.
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true));
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false));
    // Both events arrived before this tick, so the direction is no longer held when it runs, and
    // the press itself must have been remembered.
    input.Tick(now + 1.02);
    EXPECT_EQ(moves.size(), 8u);
    input.takesNavigation = nullptr;
}

}  // namespace
}  // namespace rw::test
