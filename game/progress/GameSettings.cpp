/*
 * Reads, writes and resets the player's settings and control bindings in the preference store.
 * Numeric reads and writes first look up the key's row, whose type and bounds decide how the value
 * is converted and clamped. Bindings are strings with one stored entry per action and device,
 * checked on reading as well as on binding, because the store may hold something unusable.
 * Setting, binding and resetting raise a shared version counter, which tells appliers to read
 * again.
 */
#include "game/progress/GameSettings.h"

#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredKeys.h"
#include "game/progress/StoredValue.h"

namespace rw {

namespace {

// ResetToDefaults deletes exactly these keys plus the bindings, so a setting left out of this list
// would keep its stored value through a reset.
constexpr std::array<std::string_view, 24> kKeys = {
    GameSettings::LookSensitivity,
    GameSettings::ZoomLookSensitivity,
    GameSettings::InvertLook,
    GameSettings::StickDeadZone,
    GameSettings::StickSize,
    GameSettings::PadVibration,
    GameSettings::MouseAsFinger,
    GameSettings::TouchControls,
    GameSettings::GraphicsQuality,
    GameSettings::FieldOfView,
    GameSettings::FrameCap,
    GameSettings::HudScale,
    PrefKey::MusicValue,
    PrefKey::SoundValue,
    GameSettings::VoiceVolume,
    GameSettings::ReticleColor,
    GameSettings::ReticleShape,
    GameSettings::TextSize,
    GameSettings::ZoomToggle,
    GameSettings::DisplayMode,
    GameSettings::ResolutionScale,
    GameSettings::VerticalSync,
    GameSettings::PauseInBackground,
    GameSettings::QuietInBackground,
};

// "Bird Caller" is the key's hold on the on-screen caller; the bindings add "Throw Grenade" beside it.
// A trigger bound to Fire or Zoom keeps its analog reading (a light pull fires), see DesktopBindings.
// The weapon slots have no pad button at first: the pad reaches them through the wheel, and a player
// may still put a favourite on a free button.
constexpr std::array<GameSettings::Action, 27> kActions = {{
    {"Forward", "Forward", "W", "", false},
    {"Back", "Back", "S", "", false},
    {"Left", "Left", "A", "", false},
    {"Right", "Right", "D", "", false},
    {"Jump", "Jump", "Space", "Gamepad A"},
    {"Sprint", "Sprint", "Left Shift", "Gamepad Left Stick"},
    {"Reload", "Reload", "R", "Gamepad X"},
    {"Zoom", "Zoom", "Z", "Gamepad Left Trigger"},
    {"Select Next Weapon", "Switch weapon", "Tab", "Gamepad Y"},
    {"Bird Caller", "Bird caller", "Q", "Gamepad Left Shoulder"},
    {"Fire", "Fire", "Left Ctrl", "Gamepad Right Trigger"},
    {"Pause", "Pause", "P", "Gamepad Start"},
    {"Crouch", "Crouch", "C", "Gamepad Dpad Down"},
    {"Melee Attack", "Melee", "F", "Gamepad Right Shoulder"},
    {"Use", "Use", "E", "Gamepad B"},
    {"Select Previous Weapon", "Previous weapon", "X", "Gamepad Dpad Left"},
    {"Select Weapon 1", "Weapon 1", "1", ""},
    {"Select Weapon 2", "Weapon 2", "2", ""},
    {"Select Weapon 3", "Weapon 3", "3", ""},
    {"Select Weapon 4", "Weapon 4", "4", ""},
    {"Select Weapon 5", "Weapon 5", "5", ""},
    {"Select Weapon 6", "Weapon 6", "6", ""},
    {"Select Weapon 7", "Weapon 7", "7", ""},
    {"Select Weapon 8", "Weapon 8", "8", ""},
    {"Select Weapon 9", "Weapon 9", "9", ""},
    {"Select Weapon 0", "Weapon 10", "0", ""},
    {"Weapon Wheel", "Weapon wheel", "", "Gamepad Dpad Up"},
}};

// The arrows walk and move the menus' focus, Escape pauses and goes back, Enter presses; the mouse's
// buttons fire and zoom in a level and point everywhere else.
constexpr std::array<std::string_view, 10> kFixed = {
    "Up", "Down", "Left", "Right", "Escape", "Return", "Keypad Enter", "Mouse Left", "Mouse Right", "Mouse Middle",
};

// Longest input name accepted, in characters; a name of exactly this length still passes.
constexpr size_t kMaxInputName = 32;

// The key must have a numeric row: the assert states this precondition, and the row is
// dereferenced right after it.
const StoredKey& Row(std::string_view key) {
    const StoredKey* row = StoredKeys::Find(key);
    assert(row && row->type != PrefType::String && "not a numeric setting");
    return *row;
}

std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// A row without bounds passes the value through. fmax would turn a NaN into the low bound, which
// is why SetFloat turns such values away before calling this.
float Clamped(const StoredKey& row, float v) { return row.bounded() ? std::fmin(std::fmax(v, row.low), row.high) : v; }

// Jump is stored under "KeyBindJump" and "PadBindJump". The key uses the control's name and not
// its index, so reordering the actions keeps players' bindings while renaming a control drops
// them.
std::string BindingKey(size_t index, bool pad) {
    return std::string(pad ? GameSettings::PadBind : GameSettings::KeyBind) + std::string(kActions[index].control);
}

// Searching backwards from position 0 tests the prefix only. Whatever lacks it, mouse and empty
// names included, counts as belonging to the keyboard side.
bool IsPadInput(std::string_view input) { return input.rfind("Gamepad ", 0) == 0; }

bool IsFixed(std::string_view input) {
    for (std::string_view f : kFixed)
        if (f == input) return true;
    return false;
}

}  // namespace

std::span<const std::string_view> GameSettings::Keys() { return kKeys; }
std::span<const GameSettings::Action> GameSettings::Actions() { return kActions; }
std::span<const std::string_view> GameSettings::FixedInputs() { return kFixed; }

float GameSettings::Float(std::string_view key) {
    const StoredKey& row = Row(key);
    // Float and Int hand over to each other only when the row is of the other type, so a value is
    // read as the type it is stored in and the two cannot call each other endlessly.
    if (row.type == PrefType::Int) return static_cast<float>(Int(key));
    if (!row.bounded())
        return StoredValue::Float(key, row.floatDefault, std::numeric_limits<float>::lowest(),
                                  std::numeric_limits<float>::max());
    return StoredValue::Float(key, row.floatDefault, row.low, row.high);
}

int GameSettings::Int(std::string_view key) {
    const StoredKey& row = Row(key);
    // Rounds to nearest with halves away from zero: a stored 0.5 reads as 1 and 0.4 as 0, which
    // also decides what Flag returns for a float row.
    if (row.type == PrefType::Float) return static_cast<int>(std::lround(Float(key)));
    if (!row.bounded())
        return StoredValue::Int(key, row.intDefault, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return StoredValue::Int(key, row.intDefault, static_cast<int>(row.low), static_cast<int>(row.high));
}

void GameSettings::SetFloat(std::string_view key, float value) {
    const StoredKey& row = Row(key);
    // A refused value leaves both the stored setting and the version as they were.
    if (!std::isfinite(value)) {
        Log::Warning("settings: \"" + std::string(key) + "\" refused " + Text(value));
        return;
    }
    // Clamping comes before rounding, so on an int row bounded 0 to 3 a value of 7.2 becomes 3,
    // and 1.6 becomes 2.
    const float c = Clamped(row, value);
    if (row.type == PrefType::Int) Prefs::SetInt(key, static_cast<int>(std::lround(c)));
    else
        Prefs::SetFloat(key, c);
    ++version_;
}

// The value passes through a float, which holds whole numbers exactly only up to 16,777,216 in
// magnitude.
void GameSettings::SetInt(std::string_view key, int value) { SetFloat(key, static_cast<float>(value)); }

void GameSettings::ResetToDefaults() {
    for (std::string_view key : kKeys) Prefs::DeleteKey(key);
    // Both devices' entries go for each action, and the version rises once for the whole reset.
    for (size_t i = 0; i < kActions.size(); ++i)
        for (bool pad : {false, true}) Prefs::DeleteKey(BindingKey(i, pad));
    ++version_;
}

std::string GameSettings::Binding(size_t index, bool pad) {
    assert(index < kActions.size());
    const std::string key = BindingKey(index, pad);
    const std::string fallback(pad ? kActions[index].pad : kActions[index].key);
    // An absent entry just yields the default without writing it, so untouched bindings follow the
    // action table. The default may be empty, as for the weapon wheel on the keyboard.
    if (!Prefs::HasKey(key)) return fallback;
    // A row of another kind is treated as an empty string, which fails the test below and so gets
    // repaired.
    const std::string v = StoredValue::OtherKind(key, PrefType::String) ? std::string()
                                                                        : Prefs::GetString(key, fallback);
    const bool usable = !v.empty() && v.size() <= kMaxInputName && IsPadInput(v) == pad && !IsFixed(v);
    if (usable) return v;
    Prefs::SetString(key, fallback);
    StoredValue::LogRepair(key, "an input no control can take", "\"" + fallback + "\"");
    return fallback;
}

std::optional<std::string> GameSettings::Bind(size_t index, bool pad, std::string_view input) {
    assert(index < kActions.size());
    // Empty and overlong names get this same answer, so a binding cannot be cleared through here.
    if (input.empty() || input.size() > kMaxInputName || IsPadInput(input) != pad) return std::string("another device");
    if (IsFixed(input)) return std::string("a fixed control");
    // Only the same device's bindings can clash. Going through Binding makes defaults count too:
    // giving Jump the key "R" returns "Reload" while Reload still has its default. Skipping the
    // action itself lets a player bind the input it already holds.
    for (size_t other = 0; other < kActions.size(); ++other)
        if (other != index && Binding(other, pad) == input) return std::string(kActions[other].label);
    Prefs::SetString(BindingKey(index, pad), input);
    ++version_;
    return std::nullopt;
}

}  // namespace rw
