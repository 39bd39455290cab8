#pragma once
// The device's vibration: a phone's motor or a gamepad's rumble. The window installs `device`
// (SDL's rumble on the open gamepads); where there is none, or no pad answers, a vibration is one
// log line, so scripts and tests see it happen. Main thread.
#include <functional>

namespace rw {

class Haptics {
public:
    Haptics() = delete;
    // Runs the motors for `seconds` of real time at `strength` (0..1); false when nothing rumbled.
    static inline std::function<bool(float seconds, float strength)> device;
    static void Vibrate(float seconds = 0.15f, float strength = 0.6f);
};

}  // namespace rw
