#pragma once
// What the menu scene builder reads from data/: the mode names and descriptions, the pop-ups'
// more-games address and the gate's countdown (menu.json), the privacy page (services.json), the
// languages (languages.json), the weapon names and screen stats (weapons.json), the prices and
// top-ups (economy.json), the house ads (ads/house_ads.json), the levels of each mode
// (levels/levels.json). A bad file throws rw::DataError naming file, line and field.
#include <array>
#include <string>
#include <vector>

#include "content/menu/LoadingCard.h"
#include "content/services/HouseAdPanel.h"
#include "game/economy/EconomyTuning.h"
#include "game/frontend/WeaponSelection.h"

namespace rw {

class Json;

struct MenuData {
    struct Mode {
        std::string name, description;
    };
    struct Language {
        std::string code, name;  // name: as the language writes itself
    };
    std::vector<Mode> modes;  // index = mode number, exactly four
    std::vector<Language> languages;
    std::vector<std::string> weaponNames;                  // index = weapon index
    std::vector<WeaponSelection::weaponStats> weaponBars;  // the weapon screen's stat bars, same index
    std::vector<float> weaponRanges;                       // effective ranges, metres, same index
    EconomyTuning economy;
    std::array<int, 4> levelCounts{};  // levels in each mode's table (levels/levels.json)
    std::string moreGamesLink, privacyPolicyLink;
    int connectivityRecheckSeconds = 5;                            // the connectivity gate's countdown, 0 to 60
    std::vector<HouseAdPanel::App> houseAds;                       // ads/house_ads.json
    std::array<std::vector<LoadingCard::Level>, 4> loadingLevels;  // by mode, by level (levels/levels.json)
    std::vector<LoadingCard::Tip> tips;                            // tips.json, for the loading screens

    // From the data folder (Application::DataPath).
    static MenuData Load();
    // The parts, from parsed documents (Json::Parse keeps the file name for the messages).
    static std::vector<Language> ParseLanguages(const Json& languagesFile);
    static MenuData ParseMenu(const Json& menuFile);
};

}  // namespace rw
