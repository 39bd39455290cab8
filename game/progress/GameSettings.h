#pragma once
// The player's settings (controls, graphics, sound, accessibility) as the game reads them: every
// value through its StoredKeys row, so a missing key gives the row's default and a stored value of
// the wrong kind, not a number or out of the row's range is repaired in the store (reset or
// clamped) with one log line before anyone applies it. Also the rebindable controls and their
// keyboard and gamepad inputs. Main thread only.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rw {

class GameSettings {
public:
    GameSettings() = delete;

    // Controls.
    static constexpr std::string_view LookSensitivity = "LookSensitivity";
    static constexpr std::string_view ZoomLookSensitivity = "ZoomLookSensitivity";
    static constexpr std::string_view InvertLook = "InvertLook";
    static constexpr std::string_view StickDeadZone = "StickDeadZone";
    static constexpr std::string_view StickSize = "StickSize";
    static constexpr std::string_view PadVibration = "PadVibration";
    static constexpr std::string_view MouseAsFinger = "MouseAsFinger";
    static constexpr std::string_view TouchControls = "TouchControls";
    // Graphics.
    static constexpr std::string_view GraphicsQuality = "GraphicsQuality";
    static constexpr std::string_view FieldOfView = "FieldOfView";
    static constexpr std::string_view FrameCap = "FrameCap";
    static constexpr std::string_view HudScale = "HudScale";
    // Display.
    static constexpr std::string_view DisplayMode = "DisplayMode";  // 0 window, 1 full screen, 2 borderless
    static constexpr std::string_view ResolutionScale = "ResolutionScale";
    static constexpr std::string_view VerticalSync = "VerticalSync";
    static constexpr std::string_view PauseInBackground = "PauseInBackground";
    // Where the window was left; not settings the reset touches.
    static constexpr std::string_view WindowX = "WindowX";
    static constexpr std::string_view WindowY = "WindowY";
    static constexpr std::string_view WindowWidth = "WindowWidth";
    static constexpr std::string_view WindowHeight = "WindowHeight";
    static constexpr std::string_view WindowDisplay = "WindowDisplay";
    // Sound (the music and effects volumes are PrefKey's).
    static constexpr std::string_view VoiceVolume = "VoiceVolume";
    static constexpr std::string_view QuietInBackground = "QuietInBackground";
    // Accessibility.
    static constexpr std::string_view ReticleColor = "ReticleColor";
    static constexpr std::string_view ReticleShape = "ReticleShape";
    static constexpr std::string_view TextSize = "TextSize";
    static constexpr std::string_view ZoomToggle = "ZoomToggle";
    // Binding families: prefix + the control's name.
    static constexpr std::string_view KeyBind = "KeyBind";
    static constexpr std::string_view PadBind = "PadBind";

    // Every fixed-key setting, the two volumes included, in the order of the settings tabs.
    static std::span<const std::string_view> Keys();

    // A numeric setting's valid value. `key` must be a numeric row of StoredKeys.
    static float Float(std::string_view key);
    static int Int(std::string_view key);
    static bool Flag(std::string_view key) { return Int(key) != 0; }
    // Stored clamped into the row's range (ints rounded); a value that is not a number is refused
    // with a log line.
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    // Removes every setting and binding, so each reads its default again.
    static void ResetToDefaults();
    // Raised by every write made here: appliers re-read when it moves.
    static unsigned version() { return version_; }
    // Another writer changed the store (a script's setpref): appliers re-read as after a write here.
    static void StoreChanged() { ++version_; }

    // A control the player may rebind, with its default inputs ("" when the device has none).
    struct Action {
        std::string_view control;  // named control it drives
        std::string_view label;    // shown in the controls tab
        std::string_view key;      // keyboard
        std::string_view pad;      // gamepad
        bool padButton = true;     // false where the pad's stick does it (walking): no pad button to bind
    };
    static std::span<const Action> Actions();
    // Inputs that drive fixed controls (arrows, digits, Escape, ...): no action may take them.
    static std::span<const std::string_view> FixedInputs();
    // The input bound to action `index` on the keyboard (pad false) or the gamepad; a stored name that
    // is empty, too long, of the other device or a fixed control's is reset to the default, with one
    // log line.
    static std::string Binding(size_t index, bool pad);
    // Binds `input` to action `index`; when another action or a fixed control already holds it,
    // nothing changes and the holder's label (or "a fixed control") comes back.
    static std::optional<std::string> Bind(size_t index, bool pad, std::string_view input);

private:
    static inline unsigned version_ = 0;
};

}  // namespace rw
