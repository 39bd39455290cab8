// The desktop's keys, mouse buttons and pad buttons land on the named controls the game reads.
#include <gtest/gtest.h>

#include "content/player/PlayerControlsLayout.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace rw {
namespace {

// Presses and releases each bound device input and checks that its named control is held exactly
// in between, with one frame run after each change before the control is read.
struct Case {
    const char* device;
    const char* control;
};

TEST(DesktopBindings, EachDeviceInputHoldsItsControlUntilReleased) {
    // Zoom is listed twice because a key and a mouse button both drive it.
    const Case cases[] = {{"Z", "Zoom"}, {"Mouse Right", "Zoom"}, {"Mouse Left", "Fire"}, {"Q", "Throw Grenade"},
                          {"Escape", "Pause"}};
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
    // Input and Runtime are shared by the whole process, so both are reset for later tests.
    Input::Reset();
    Runtime::Reset();
}

}  // namespace
}  // namespace rw
