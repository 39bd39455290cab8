// A hint's key cap reads what the player's settings bind, for the device in hand.
#include <gtest/gtest.h>

#include "content/player/KeyHint.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class KeyHintTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Prefs::OpenInMemory();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Prefs::Close();
    }
    // A cap for `control` with its Image and its label, in a scene of its own.
    static KeyHint* MakeCap(const char* control) {
        SceneManager::CreateScene("Hint");
        RectTransform* rt = RectTransform::CreateElement("Cap", nullptr);
        rt->gameObject()->AddComponent<Image>();
        auto* hint = rt->gameObject()->AddComponent<KeyHint>();
        hint->control = control;
        hint->label = RectTransform::CreateElement("Key", rt->gameObject())->gameObject()->AddComponent<Text>();
        return hint;
    }
};

TEST_F(KeyHintTest, TheCallerHintReadsItsKeyOrPadButtonAndNothingForAFinger) {
    using K = InputDevice::Kind;
    struct Case {
        K device;
        const char* shown;
    };
    for (Case c : {Case{K::Keyboard, "Q"}, Case{K::Gamepad, "LB"}, Case{K::Touch, ""}})
        EXPECT_EQ(KeyHint::Shown("Bird Caller", c.device), c.shown);
    EXPECT_EQ(KeyHint::Shown("Select Weapon 1", K::Gamepad), "") << "no pad button of its own";
    EXPECT_EQ(KeyHint::Shown("No Such Control", K::Keyboard), "");
}

TEST_F(KeyHintTest, TheCapFollowsARebindAndTheDeviceInUse) {
    KeyHint* hint = MakeCap("Bird Caller");
    auto* cap = hint->gameObject()->GetComponent<Image>();
    InputDevice::Note(InputDevice::Kind::Keyboard);
    Runtime::Frame();
    EXPECT_EQ(hint->label->text, "Q");
    EXPECT_TRUE(cap->enabled());
    const auto actions = GameSettings::Actions();
    size_t caller = 0;
    while (actions[caller].control != "Bird Caller") ++caller;
    ASSERT_FALSE(GameSettings::Bind(caller, false, "T"));
    Runtime::Frame();
    EXPECT_EQ(hint->label->text, "T");
    InputDevice::Note(InputDevice::Kind::Touch);
    Runtime::Frame();
    EXPECT_EQ(hint->label->text, "");
    EXPECT_FALSE(cap->enabled()) << "a finger has the button itself";
}

// The caps on the on-screen buttons show only while the buttons do: for a keyboard or a pad when the
// settings keep the controls on screen, never for a finger.
TEST_F(KeyHintTest, AButtonsCapShowsWhileTheOnScreenControlsShowForAKeyboardOrAPad) {
    KeyHint* hint = MakeCap("Reload");
    auto* cap = hint->gameObject()->GetComponent<Image>();
    hint->withButton = true;
    using K = InputDevice::Kind;
    struct Case {
        K device;
        bool always;
        const char* shown;
    };
    const Case cases[] = {{K::Keyboard, false, ""}, {K::Keyboard, true, "R"}, {K::Gamepad, true, "X"},
                          {K::Gamepad, false, ""},  {K::Touch, true, ""},     {K::Touch, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.device) << " " << c.always);
        InputDevice::Note(c.device);
        InputDevice::SetTouchControlsAlwaysShown(c.always);
        Runtime::Frame();
        EXPECT_EQ(hint->label->text, c.shown);
        EXPECT_EQ(cap->enabled(), *c.shown != 0);
    }
    InputDevice::Reset();
}

}  // namespace
}  // namespace rw
