/*
 * Sends pointer events to a button in the middle of the screen and checks which clicks reach its
 * listeners. Two listeners each add a letter to a shared string, so its contents show how often
 * they ran and in what order: one click gives "ab". Pressed state is read after a frame has run,
 * since the events are sent first and the frame follows.
 */
#include <functional>

#include "UiTestSupport.h"

namespace rw::test {
namespace {

class ButtonTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        rt = Element("Play", root(), {0.5f, 0.5f}, {0, 0}, {200, 100});
        button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { calls += "a"; });
        button->onClick.AddListener([this] { calls += "b"; });
    }
    // Half of a 1920 by 1080 canvas. The members are public because the lambdas in the case table
    // reach them through a ButtonTest reference, which protected access would not allow.
    const Vector2 centre{960, 540};
    RectTransform* rt = nullptr;
    Button* button = nullptr;
    std::string calls;
};

TEST_F(ButtonTest, ListenersRunInOrderOnClickAndNotAfterRemoveAll) {
    Click(centre);
    EXPECT_EQ(calls, "ab");
    button->onClick.RemoveAllListeners();
    Click(centre);
    EXPECT_EQ(calls, "ab");
    button->onClick.AddListener([this] { calls += "c"; });
    Click(centre);
    EXPECT_EQ(calls, "abc");
}

TEST_F(ButtonTest, AListenerThatRemovesAllStillLetsThisClickFinish) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] {
        calls += "x";
        button->onClick.RemoveAllListeners();
    });
    // Still runs in the first click although the listener before it has removed them all; the
    // second click finds none, so the result is "xy" and not "xyxy".
    button->onClick.AddListener([this] { calls += "y"; });
    Click(centre);
    Click(centre);
    EXPECT_EQ(calls, "xy");
}

TEST_F(ButtonTest, NoClickWhenTheButtonCannotTakeIt) {
    struct Case {
        const char* what;
        std::function<void(ButtonTest&)> make;
    };
    const Case cases[] = {
        {"not interactable", [](ButtonTest& t) { t.button->interactable = false; }},
        {"object inactive", [](ButtonTest& t) { t.rt->gameObject()->SetActive(false); }},
        {"canvas inactive", [](ButtonTest& t) { t.root()->SetActive(false); }},
        {"component disabled", [](ButtonTest& t) { t.button->SetEnabled(false); }},
        {"group not interactable", [](ButtonTest& t) { t.root()->AddComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a new scene for each case, since the previous one left its button or canvas
        // switched off. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        c.make(*this);
        Click(centre);
        EXPECT_EQ(calls, "");
        EXPECT_FALSE(button->Click());
        EXPECT_EQ(calls, "");
    }
}

TEST_F(ButtonTest, ReleasingOffTheButtonIsNoClick) {
    EventSystem::PointerDown(0, Screen(centre));
    Runtime::Frame();
    EXPECT_TRUE(button->isPressed());
    EventSystem::PointerMove(0, Screen({300, 300}));
    Runtime::Frame();
    // The pressed state ends as soon as the pointer leaves the button, though it is still held
    // down.
    EXPECT_FALSE(button->isPressed());
    EventSystem::PointerUp(0, Screen({300, 300}));
    Runtime::Frame();
    EXPECT_EQ(calls, "");
}

TEST_F(ButtonTest, PressedWhileHeldForDrawing) {
    EXPECT_FALSE(button->isPressed());
    EventSystem::PointerDown(0, Screen(centre));
    Runtime::Frame();
    EXPECT_TRUE(button->isPressed());
    EventSystem::PointerUp(0, Screen(centre));
    Runtime::Frame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(calls, "ab");
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesTheClickToIt) {
    RectTransform* label = Element("Label", rt->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 100}, false);
    label->gameObject()->AddComponent<Text>()->text = "PLAY";
    Click(centre);
    EXPECT_EQ(calls, "ab");
}

TEST_F(ButtonTest, AClickThatDeactivatesTheButtonIsItsLast) {
    // Added last, so "a" and "b" are already recorded when it switches the button off. A second
    // click that got through would give "abab".
    button->onClick.AddListener([this] { rt->gameObject()->SetActive(false); });
    Click(centre);
    Click(centre);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace rw::test
