#pragma once
// Named controls: buttons and axes read by name ("Fire", "Joystick Move X"). Main thread only.
//
// Reading. Values change once per frame, in the Input phase (before Update), so every script of a
// frame sees the same values:
//   GetButton      held this frame
//   GetButtonDown  true in exactly the one frame in which the button became held
//   GetButtonUp    true in exactly the one frame in which it stopped being held
//   GetAxisRaw     the fed value (the contribution of largest size among the sources, plus this
//                  frame's deltas); unknown names read 0 / false
//   GetAxis        the raw value approached at the axis rate (units per second of real time)
// A press and release fed within one frame are not lost: the button is held for one frame, and
// the release shows in the next.
//
// Feeding. Any number of sources (on-screen controls, keys through InputBindings, scripts and the
// driver) feed the same control; a button is held while any source holds it. What is fed takes effect
// at the next Input phase.
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class InputBindings;

class Input {
public:
    Input() = delete;
    using SourceId = int;
    static constexpr SourceId kScript = 1;        // tests and the driver
    static constexpr float kDefaultAxisRate = 3;  // units per second

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // A fresh source id (> kScript).
    static SourceId NewSource();
    static void SetButton(std::string_view name, SourceId source, bool held);
    // Held until changed; 0 withdraws the source's contribution.
    static void SetAxis(std::string_view name, SourceId source, float value);
    // Added to the raw value of the next frame only (mouse motion, wheel, drags).
    static void AddAxisDelta(std::string_view name, float delta);
    // Releases every button and axis the source feeds.
    static void ReleaseSource(SourceId source);

    // The script source: `press NAME`, `release NAME`, `axis NAME VALUE`.
    static void Press(std::string_view name) { SetButton(name, kScript, true); }
    static void Release(std::string_view name) { SetButton(name, kScript, false); }
    static void SetScriptAxis(std::string_view name, float value) { SetAxis(name, kScript, value); }

    // Smoothing rate of GetAxis, units per second, > 0; infinity follows the raw value at once.
    static void SetAxisRate(std::string_view name, float unitsPerSecond);

    // Devices, through the binding table (see InputBindings.h). `input` names a key, mouse button,
    // gamepad button or analog input ("W", "Mouse Left", "Gamepad A", "Gamepad Right Trigger").
    static void SetBindings(InputBindings bindings);
    static const InputBindings& bindings();
    static void DeviceButton(std::string_view input, bool down);
    static void DeviceAxis(std::string_view input, float value);   // held until changed
    static void DeviceDelta(std::string_view input, float delta);  // this frame only
    // A press that drives no control by itself but that a screen waiting for a key still hears
    // through TakeDevicePress: a key the interface took (a menu's arrows, Enter, the pad's A), or a
    // pad's trigger pulled past half way.
    static void NoteDevicePress(std::string_view input);
    // The device button ("J", "Gamepad B") pressed most recently since the last call, bound or not;
    // "" when none was. Clears it. For screens that wait for the player to press a key.
    static std::string TakeDevicePress();

    // Latches what was fed: the Input phase of every frame. Installed by the first use of Input.
    static void Update();
    // Names of every control seen so far, sorted.
    static std::vector<std::string> ControlNames();
    // Forgets every control, source and binding, and the device used last (between tests).
    static void Reset();
};

}  // namespace rw
