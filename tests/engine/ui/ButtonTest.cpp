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

// A click belongs to the screen it was made on. A scene load replaces the scene after the frame is
// drawn, so a click the player made on that last frame of the old scene reaches the game after the
// load: it clicks nothing on the new scene, though a button of the new one stands at the same spot.
// A press held across the load clicks nothing when released on the new scene either.
TEST_F(ButtonTest, AClickMadeOnAReplacedSceneClicksNothingOnTheNext) {
    int first = 0, next = 0;
    auto scene = [](const char* name, int& clicks) {
        return [name, &clicks](Scene&) {
            Canvas* c = MakeCanvas(std::string(name) + "Canvas");
            Element(name, c->gameObject(), {0, 0}, {100, 100}, {200, 100})
                ->gameObject()
                ->AddComponent<Button>()
                ->onClick.AddListener([&clicks] { ++clicks; });
        };
    };
    SceneManager::Register("First", scene("Here", first));
    SceneManager::Register("Next", scene("There", next));
    const Vector2 spot = Screen({150, 150});  // both canvases span the same screen
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held across the load" : "made on the old scene's last frame");
        SceneManager::LoadScene("First");
        Runtime::Frames(2);
        first = next = 0;
        EventSystem::PointerDown(0, spot);
        if (held) Runtime::Frame();  // the press lands on the old scene
        SceneManager::LoadScene("Next");
        Runtime::Frame();  // drawn with the old scene, then replaced
        if (!held) EventSystem::PointerDown(0, spot);
        EventSystem::PointerUp(0, spot);
        Runtime::Frame();
        EXPECT_EQ(first, 0);
        EXPECT_EQ(next, 0);
        EventSystem::PointerDown(0, spot);  // a click made on the new scene is its own
        EventSystem::PointerUp(0, spot);
        Runtime::Frame();
        EXPECT_EQ(next, 1);
    }
}

}  // namespace
}  // namespace rw::test
