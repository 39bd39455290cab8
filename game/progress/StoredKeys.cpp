#include "game/progress/StoredKeys.h"

#include <array>

#include "game/progress/GameSettings.h"
#include "kits/ads/ConsentService.h"
#include "game/progress/PrefKey.h"

namespace rw {

namespace {

constexpr StoredKey Int(std::string_view key, KeyForm form = KeyForm::Fixed) {
    return {key, form, PrefType::Int, true, 0, 0.0f, {}};
}
constexpr StoredKey IntNoDefault(std::string_view key) {
    return {key, KeyForm::Fixed, PrefType::Int, false, 0, 0.0f, {}};
}
constexpr StoredKey Float(std::string_view key, float fallback, float low = 0, float high = 0) {
    return {key, KeyForm::Fixed, PrefType::Float, true, 0, fallback, {}, low, high};
}
constexpr StoredKey IntIn(std::string_view key, int fallback, int low, int high) {
    return {key, KeyForm::Fixed,          PrefType::Int,           true, fallback, 0.0f,
            {},  static_cast<float>(low), static_cast<float>(high)};
}
// A binding family: each control's default input is in GameSettings::Actions.
constexpr StoredKey Binding(std::string_view prefix) {
    return {prefix, KeyForm::PlusControl, PrefType::String, false, 0, 0.0f, {}};
}
constexpr StoredKey String(std::string_view key, std::string_view fallback) {
    return {key, KeyForm::Fixed, PrefType::String, true, 0, 0.0f, fallback};
}

// The weapon screen's video counters, the language keys, the consent flags, the daily reward's keys and
// the player's settings
// beyond the two volumes are not PrefKey members.
constexpr std::array kKeys = {
    Int(PrefKey::LevelsCompleted, KeyForm::PlusIndex),
    Int(PrefKey::TotalCoins),
    Int(PrefKey::TotalDiamonds),
    Int(PrefKey::TotalVC),
    Int(PrefKey::WeaponsUnLock, KeyForm::PlusIndex),
    Float(PrefKey::MusicValue, StoredKeys::MusicDefault, 0, 1),
    Float(PrefKey::SoundValue, StoredKeys::SoundDefault, 0, 1),
    Int(PrefKey::FluitHelp),
    Int(PrefKey::FluitHelpComming),
    Int(PrefKey::FluitHelpScare),
    Int(PrefKey::Watch_Video_Vc, KeyForm::PlusIndex),
    Int(PrefKey::Vc_ShopBtn_Claimed, KeyForm::PlusIndex),
    Int(PrefKey::Achievement, KeyForm::PlusAchievement),
    Int(PrefKey::Achievement_Claimed, KeyForm::PlusAchievement),
    Int(PrefKey::WatchVideoCounter),
    String(PrefKey::playerName, StoredKeys::PlayerNameDefault),
    Int(StoredKeys::WeaponVideoCounter, KeyForm::PlusIndex),
    Int(StoredKeys::SelectedLang),
    IntNoDefault(StoredKeys::LanguageSelected),
    IntNoDefault(StoredKeys::CosentPanel),
    IntNoDefault(ads::ConsentService::kStoredKey),  // 1 personalised ads, 2 not; absent: not asked yet
    String(StoredKeys::LastRewardTime, ""),
    Int(StoredKeys::LastReward),
    IntNoDefault(StoredKeys::Day),
    String(StoredKeys::LastRewardClockBehind, ""),
    // The player's settings beyond the two volumes (GameSettings reads them).
    Float(GameSettings::LookSensitivity, 1, 0.1f, 4),      // factor on the look's base sensitivity
    Float(GameSettings::ZoomLookSensitivity, 1, 0.1f, 4),  // further factor while zoomed
    IntIn(GameSettings::InvertLook, 0, 0, 1),
    Float(GameSettings::StickDeadZone, 0.2f, 0, 0.6f),  // radial, of the stick's reach
    Float(GameSettings::StickSize, 1, 0.6f, 1.6f),      // factor on the on-screen stick
    IntIn(GameSettings::PadVibration, 1, 0, 1),
    IntIn(GameSettings::MouseAsFinger, 0, 0,
          1),  // 0 the mouse looks in a level (captured), 1 it plays the on-screen controls
    IntIn(GameSettings::TouchControls, 0, 0, 1),  // 0 shown while touch is in use, 1 always
    IntIn(GameSettings::GraphicsQuality, StoredKeys::GraphicsQualityDefault, 0, 2),  // 0 low, 1 medium, 2 high
    Float(GameSettings::FieldOfView, 60, 50, 90),                                    // degrees, unzoomed
    IntIn(GameSettings::FrameCap, 60, 0, 240),                                       // frames per second; 0 unlimited
    Float(GameSettings::HudScale, 1, 0.75f, 1.25f),
    Float(GameSettings::VoiceVolume, StoredKeys::VoiceDefault, 0, 1),
    IntIn(GameSettings::ReticleColor, 0, 0, 3),        // Crosshair palette index
    IntIn(GameSettings::ReticleShape, 0, 0, 2),        // Crosshair::Shape
    Float(GameSettings::TextSize, 1, 0.8f, 1.4f),      // factor on the conversation box and objective
    IntIn(GameSettings::ZoomToggle, 0, 0, 1),          // 0 hold to zoom, 1 press to toggle
    IntIn(GameSettings::PauseInBackground, 1, 0, 1),   // a level pauses when the window loses focus
    IntIn(GameSettings::QuietInBackground, 0, 0, 1),   // the sound fades out while the window has no focus
    IntIn(GameSettings::DisplayMode, 0, 0, 2),         // 0 a window, 1 full screen, 2 borderless over the display
    Float(GameSettings::ResolutionScale, 1, 0.5f, 1),  // factor on the 3D view's pixels; the interface stays sharp
    IntIn(GameSettings::VerticalSync, 1, 0, 1),
    // Where the window was when the game last closed (window points); no X or Y: centred.
    IntIn(GameSettings::WindowX, 0, -16384, 16384),
    IntIn(GameSettings::WindowY, 0, -16384, 16384),
    IntIn(GameSettings::WindowWidth, 1280, 320, 7680),
    IntIn(GameSettings::WindowHeight, 720, 240, 4320),
    IntIn(GameSettings::WindowDisplay, 0, 0, 15),  // SDL's display index
    Binding(GameSettings::KeyBind),
    Binding(GameSettings::PadBind),
};

}  // namespace

std::span<const StoredKey> StoredKeys::All() { return kKeys; }

const StoredKey* StoredKeys::Find(std::string_view key) {
    for (const StoredKey& row : kKeys)
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace rw
