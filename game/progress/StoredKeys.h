#pragma once
// The table of every stored setting: key (or key prefix), value type, the default a reader passes
// when the key is missing and the range a checked reader holds it to. Each key's string is written
// once: PrefKey's members, GameSettings' settings, the consent kit's answer and the few others named
// here. Readers go to the store directly or through StoredValue; this table is where the defaults are
// written down once.
#include <span>
#include <string_view>

namespace rw {

enum class PrefType { Int, Float, String };

// How the stored key is formed from `key`.
enum class KeyForm {
    Fixed,            // `key` itself
    PlusIndex,        // `key` + decimal index (PrefKey::WithIndex)
    PlusAchievement,  // `key` + an Achievements name (PrefKey::WithName)
    PlusControl,      // `key` + a bindable control's name (GameSettings::Actions)
};

struct StoredKey {
    std::string_view key;
    KeyForm form;
    PrefType type;
    // False for keys that are only tested for presence or only written; the defaults are then unused.
    bool hasDefault;
    int intDefault;
    float floatDefault;
    std::string_view stringDefault;
    // The values a reader accepts, for numbers; low == high: any value. Ints are whole numbers in it.
    float low = 0, high = 0;
    bool bounded() const { return low < high; }
};

class StoredKeys {
public:
    StoredKeys() = delete;

    static constexpr float MusicDefault = 0.5f;  // volume, 0..1
    static constexpr float SoundDefault = 1.0f;  // volume, 0..1
    static constexpr float VoiceDefault = 1.0f;  // cut-scene voices' volume, 0..1; 0 is off
    static constexpr std::string_view PlayerNameDefault = "Player";
    static constexpr int GraphicsQualityDefault = 2;  // high: 0 low, 1 medium, 2 high

    // The keys that are neither PrefKey members nor settings, each written here once.
    static constexpr std::string_view SelectedLang = "SelectedLang";             // index of the chosen language
    static constexpr std::string_view LanguageSelected = "LanguageSelected";     // presence: the panel was opened
    static constexpr std::string_view CosentPanel = "CosentPanel";               // 1: consent accepted at start-up
    static constexpr std::string_view WeaponVideoCounter = "WatchVideoCounter";  // prefix + weapon index
    // The daily reward calendar's keys.
    static constexpr std::string_view LastRewardTime = "LastRewardTime";  // round-trip text of the last claim
    static constexpr std::string_view LastReward = "LastReward";          // day last claimed, 1-based
    static constexpr std::string_view Day = "Day";                        // written on each claim only
    // Round-trip text: when the clock was first seen earlier than the last claim; absent otherwise.
    static constexpr std::string_view LastRewardClockBehind = "LastRewardClockBehind";

    // Every stored key and key family, in the order of the settings table.
    static std::span<const StoredKey> All();
    // The row whose key or prefix is exactly `key`; nullptr when there is none.
    static const StoredKey* Find(std::string_view key);
};

}  // namespace rw
