// The desktop's keys, mouse buttons and pad buttons land on the named controls the game reads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/player/PlayerControlsLayout.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/progress/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Presses and releases each bound device input and checks that its named control is held exactly
// in between, with one frame run after each change before the control is read.
struct Case {
    const char* device;
    const char* control;
};

// The bindings start from none and leave none behind.
class DesktopBindings : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(DesktopBindings, EachDeviceInputHoldsItsControlUntilReleased) {
    const Case cases[] = {{"Z", "Zoom"},          {"Mouse Right", "Zoom"}, {"Mouse Left", "Fire"},
                          {"Q", "Throw Grenade"}, {"Escape", "Pause"},     {"Gamepad Dpad Up", "Weapon Wheel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Input::Reset();
        Input::SetBindings(PlayerControlsLayout::DesktopBindings());
        Runtime::Frame();
        EXPECT_FALSE(Input::GetButton(c.control));
        Input::DeviceButton(c.device, true);
        Runtime::Frame();
        EXPECT_TRUE(Input::GetButton(c.control));
        Input::DeviceButton(c.device, false);
        Runtime::Frame();
        EXPECT_FALSE(Input::GetButton(c.control));
    }
}

TEST_F(DesktopBindings, FirePauseAndTheWeaponKeysAreRebindableAndATriggerKeepsItsAnalogReading) {
    const auto actions = GameSettings::Actions();
    auto index = [&](std::string_view control) {
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i].control == control) return i;
        ADD_FAILURE() << control << " is not rebindable";
        return size_t{0};
    };
    // Fire on K and the pad's A, Pause on the pad's Back, weapon 3 on J, weapon 10 on the right stick's
    // click and the wheel on G; everything else as it was.
    const std::map<std::pair<size_t, bool>, std::string> chosen = {
        {{index("Fire"), false}, "K"},
        {{index("Fire"), true}, "Gamepad A"},
        {{index("Pause"), true}, "Gamepad Back"},
        {{index("Select Weapon 3"), false}, "J"},
        {{index("Select Weapon 0"), true}, "Gamepad Right Stick"},
        {{index("Weapon Wheel"), false}, "G"}};
    auto bound = [&](size_t i, bool pad) {
        auto it = chosen.find({i, pad});
        return it != chosen.end() ? it->second : std::string(pad ? actions[i].pad : actions[i].key);
    };
    struct Press {
        const char* device;
        const char* control;
        bool held;
    };
    const Press cases[] = {{"K", "Fire", true},
                           {"Left Ctrl", "Fire", false},
                           {"Gamepad A", "Fire", true},
                           {"Gamepad Back", "Pause", true},
                           {"Gamepad Start", "Pause", false},
                           {"J", "Select Weapon 3", true},
                           {"3", "Select Weapon 3", false},
                           {"Gamepad Right Stick", "Select Weapon 0", true},
                           {"G", "Weapon Wheel", true},
                           {"Gamepad Dpad Up", "Weapon Wheel", true},
                           {"Mouse Left", "Fire", true},
                           {"Escape", "Pause", true}};
    for (const Press& c : cases) {
        SCOPED_TRACE(c.device);
        Input::Reset();
        Input::SetBindings(PlayerControlsLayout::DesktopBindings(bound));
        Input::DeviceButton(c.device, true);
        Runtime::Frame();
        EXPECT_EQ(Input::GetButton(c.control), c.held);
        Input::DeviceButton(c.device, false);
    }
    // On its default pad input Fire is the trigger's analog reading; moved to A it no longer is.
    for (bool moved : {false, true}) {
        Input::Reset();
        Input::SetBindings(moved ? PlayerControlsLayout::DesktopBindings(bound)
                                 : PlayerControlsLayout::DesktopBindings());
        Input::DeviceAxis("Gamepad Right Trigger", 0.3f);
        Runtime::Frame();
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Xbox R Trigger"), moved ? 0 : 0.3f) << moved;
    }
}

}  // namespace
}  // namespace rw
