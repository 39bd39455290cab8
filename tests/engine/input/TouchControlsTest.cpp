/*
 * Checks on-screen controls from pointer events through to the input values they drive. The
 * fixture builds a canvas with a stick and a button, and the tests send presses, moves and lifts
 * by pointer id, step a frame and read the axes and buttons. Points are written in canvas units,
 * 1920 wide, and turned into positions on the smaller screen. The button's listeners write "v" and
 * "^" into a string that shows the order and number of presses.
 */
#include <string>

#include "InputTestSupport.h"
#include "engine/input/TouchControls.h"

namespace rw::test {
namespace {

// A canvas with a stick at the lower left (centre (300, 300), radius 150) and a fire button at the
// lower right, on a 1280x720 screen.
class TouchControlsTest : public InputTest {
public:
    void SetUp() override {
        // Must come first: it resets the input and sets a larger screen, which the next line
        // replaces.
        InputTest::SetUp();
        Canvas::SetScreenSize({1280, 720});
        RectTransform* root = RectTransform::CreateElement("Controls", nullptr);
        canvas = root->gameObject()->AddComponent<Canvas>();
        stick = element("Stick", root->gameObject(), {0, 0}, {300, 300}, {150, 150})->AddComponent<TouchJoystick>();
        // Anchored to the right edge, so -200 puts its centre at 1920 - 200 = 1720 across, where
        // the tests press.
        fire = element("Fire", root->gameObject(), {1, 0}, {-200, 200}, {100, 100})->AddComponent<TouchButton>();
        fire->buttonName = "Fire";
        fire->onDown.AddListener([this] { events += "v"; });
        fire->onUp.AddListener([this] { events += "^"; });
        // At 6 per second the smoothed axis needs 10 frames from 0 to 1, so the 12 frames used
        // below are enough either way.
        Input::SetAxisRate("Joystick Move X", 6);
    }
    static GameObject* element(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        RectTransform* rt = RectTransform::CreateElement(name, parent);
        rt->SetAnchor(anchor);
        rt->anchoredPosition = pos;
        rt->sizeDelta = size * 2;  // `size` is the half-size, centred on `pos`
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject();
    }
    Vector2 Screen(Vector2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    Canvas* canvas = nullptr;
    TouchJoystick* stick = nullptr;
    TouchButton* fire = nullptr;
    std::string events;
};

TEST_F(TouchControlsTest, AStickDraggedRightReadsOneAndReturnsToZeroOnRelease) {
    // A press at the centre has no deflection, so the axis stays at 0 until the finger moves.
    EventSystem::PointerDown(3, Screen({300, 300}));
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0);
    EventSystem::PointerMove(3, Screen({400, 300}));
    Runtime::Frame();
    EXPECT_NEAR(Input::GetAxisRaw("Joystick Move X"), 100.0f / 150.0f, 1e-4f);
    // 400 units from the centre with a radius of 150: the value is held at 1, not 2.67.
    EventSystem::PointerMove(3, Screen({700, 300}));  // past the rim: full deflection
    Runtime::Frames(12);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Move X"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), 0);
    // The raw value drops in the next frame; the smoothed one takes its 10 frames to come back.
    EventSystem::PointerUp(3, Screen({700, 300}));
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0);
    Runtime::Frames(12);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Move X"), 0);
}

TEST_F(TouchControlsTest, TheStickAndTheButtonWorkWithTwoFingersAtOnce) {
    Vector2 firePoint{1920 - 200, 200};
    EventSystem::PointerDown(1, Screen({300, 300}));
    // 150 below the centre is exactly the radius, hence -1 on Y.
    EventSystem::PointerMove(1, Screen({300, 150}));  // full down
    EventSystem::PointerDown(2, Screen(firePoint));
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), -1);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_TRUE(fire->isPressed());
    // Lifting the first finger must free the stick alone, while the second still holds the button.
    EventSystem::PointerUp(1, Screen({300, 150}));
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), 0);
    EventSystem::PointerUp(2, Screen(firePoint));
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    EXPECT_EQ(events, "v^");
}

TEST_F(TouchControlsTest, HidingTheControlsLetsGoOfEverythingTheyHeld) {
    EventSystem::PointerDown(1, Screen({300, 300}));
    EventSystem::PointerMove(1, Screen({500, 300}));
    EventSystem::PointerDown(2, Screen({1920 - 200, 200}));
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButton("Fire"));
    // No finger is lifted here. Deactivating the canvas has to release the button, fire its up
    // event and centre the stick.
    canvas->gameObject()->SetActive(false);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0);
    EXPECT_EQ(events, "v^");
    // The lifts that come later change nothing.
    EventSystem::PointerUp(1, Screen({500, 300}));
    EventSystem::PointerUp(2, Screen({1920 - 200, 200}));
    Runtime::Frame();
    EXPECT_EQ(events, "v^");
}

TEST_F(TouchControlsTest, APadTurnsDragsIntoOneFrameDeltas) {
    // Its centre is at (1520, 780) and it reaches 400 across and 300 up and down, so the drag from
    // (1400, 700) starts inside it.
    GameObject* area = element("Look", canvas->gameObject(), {1, 1}, {-400, -300}, {400, 300});
    auto* pad = area->AddComponent<TouchPad>();
    pad->sensitivity = 0.5f;
    EventSystem::PointerDown(4, Screen({1400, 700}));
    EventSystem::PointerMove(4, Screen({1420, 690}));
    EventSystem::PointerMove(4, Screen({1440, 680}));
    // Both moves fall into one frame and add up to (40, -20), which the sensitivity halves to (20,
    // -10). The distance counts in canvas units, so it does not depend on the screen's size.
    Runtime::Frame();
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), 20, 1e-3f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -10, 1e-3f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
}

}  // namespace
}  // namespace rw::test
