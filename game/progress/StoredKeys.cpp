#include "game/progress/StoredKeys.h"

#include <array>

#include "game/progress/PrefKey.h"

namespace rw {

namespace {

constexpr StoredKey Int(std::string_view key, KeyForm form = KeyForm::Fixed) {
    return {key, form, PrefType::Int, true, 0, 0.0f, {}};
}
constexpr StoredKey IntWithDefault(std::string_view key, int fallback) {
    return {key, KeyForm::Fixed, PrefType::Int, true, fallback, 0.0f, {}};
}
constexpr StoredKey IntNoDefault(std::string_view key) {
    return {key, KeyForm::Fixed, PrefType::Int, false, 0, 0.0f, {}};
}
constexpr StoredKey Float(std::string_view key, float fallback) {
    return {key, KeyForm::Fixed, PrefType::Float, true, 0, fallback, {}};
}
constexpr StoredKey String(std::string_view key, std::string_view fallback) {
    return {key, KeyForm::Fixed, PrefType::String, true, 0, 0.0f, fallback};
}

// The weapon screen's video counters, the language keys, the consent flag and the graphics quality are
// not PrefKey members.
constexpr std::array kKeys = {
    Int(PrefKey::LevelsCompleted, KeyForm::PlusIndex),
    Int(PrefKey::TotalCoins),
    Int(PrefKey::TotalDiamonds),
    Int(PrefKey::TotalVC),
    Int(PrefKey::WeaponsUnLock, KeyForm::PlusIndex),
    Float(PrefKey::MusicValue, StoredKeys::MusicDefault),
    Float(PrefKey::SoundValue, StoredKeys::SoundDefault),
    Int(PrefKey::FluitHelp),
    Int(PrefKey::FluitHelpComming),
    Int(PrefKey::FluitHelpScare),
    Int(PrefKey::Watch_Video_Vc, KeyForm::PlusIndex),
    Int(PrefKey::Vc_ShopBtn_Claimed, KeyForm::PlusIndex),
    Int(PrefKey::Achievement, KeyForm::PlusAchievement),
    Int(PrefKey::Achievement_Claimed, KeyForm::PlusAchievement),
    Int(PrefKey::WatchVideoCounter),
    String(PrefKey::playerName, StoredKeys::PlayerNameDefault),
    Int("WatchVideoCounter", KeyForm::PlusIndex),
    Int("SelectedLang"),
    IntNoDefault("LanguageSelected"),
    IntNoDefault("CosentPanel"),
    IntWithDefault("GraphicsQuality", StoredKeys::GraphicsQualityDefault),
};

}  // namespace

std::span<const StoredKey> StoredKeys::All() { return kKeys; }

const StoredKey* StoredKeys::Find(std::string_view key) {
    for (const StoredKey& row : kKeys)
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace rw
