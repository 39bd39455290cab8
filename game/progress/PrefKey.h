#pragma once
// The stored-settings key strings and the two scene names, plus the rule for keys formed from a
// prefix. These strings are in players' stored data: never change one.
#include <string>
#include <string_view>

#include "game/progress/Achievements.h"

namespace rw {

class PrefKey {
public:
    PrefKey() = delete;

    static constexpr std::string_view LevelsCompleted = "LEVELS_COMPLETED_DUCK";  // prefix + mode
    static constexpr std::string_view TotalCoins = "TOTAL_COINS_DUCK";
    static constexpr std::string_view TotalDiamonds = "TOTAL_DIAMONDS_DUCK";
    static constexpr std::string_view TotalVC = "TOTAL_VC_DUCK";
    static constexpr std::string_view GamePlaySceneName = "GamePlay";  // scene, not a key
    static constexpr std::string_view MainMenuSceneName = "MainMenu";  // scene, not a key
    static constexpr std::string_view WeaponsUnLock = "WEAPONS_LOCK";  // prefix + weapon index
    static constexpr std::string_view MusicValue = "MUSIC_VALUE";
    static constexpr std::string_view SoundValue = "SOUND_VALUE";
    static constexpr std::string_view FluitHelp = "FUIT_HELP";
    static constexpr std::string_view FluitHelpComming = "FUIT_HELP_COMMING";
    static constexpr std::string_view FluitHelpScare = "FUIT_HELP_SCARE";
    static constexpr std::string_view Watch_Video_Vc = "WATHVIDEOVC";               // prefix + shop item
    static constexpr std::string_view Vc_ShopBtn_Claimed = "VC_SHOPBTN_CLAIMED";    // prefix + shop item
    static constexpr std::string_view Achievement = "ACHIEVEMENT";                  // prefix + name
    static constexpr std::string_view Achievement_Claimed = "ACHIEVEMENT_CLAIMED";  // prefix + name
    static constexpr std::string_view WatchVideoCounter = "WATCH_VIDEO_COUNTER";
    static constexpr std::string_view playerName = "PLAYER_NAME";

    // prefix + index in plain decimal, no separator, no leading zeros: ("WEAPONS_LOCK", 10) gives
    // "WEAPONS_LOCK10". index >= 0 (asserted).
    static std::string WithIndex(std::string_view prefix, int index);
    // prefix + the value's name: ("ACHIEVEMENT", ShootDown50Birds) gives "ACHIEVEMENTShootDown50Birds".
    static std::string WithName(std::string_view prefix, Achievements value);
};

}  // namespace rw
