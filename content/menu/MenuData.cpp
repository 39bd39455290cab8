/*
 * Gathers everything the menu shows from the data folder into one MenuData value. Load starts from
 * the result of ParseMenu, then adds the privacy link, languages, weapons, levels, economy, house
 * ads and tips, each from its own file. Order matters in one place: the economy loader takes the
 * weapon count and the level counts, so both must be filled before it runs.
 */
#include "content/menu/MenuData.h"

#include "content/economy/EconomyTuningFile.h"
#include "content/levels/LevelTables.h"
#include "content/splash/SplashScene.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "kits/fps/WeaponCatalogue.h"
#include "kits/localization/Localization.h"

namespace rw {
namespace {

// The result refers to what asString returns, so it is good only while the document lives; the
// callers here copy it straight into their own strings.
const std::string& NonEmptyString(const Json& j) {
    const std::string& s = j.asString();
    if (s.empty()) j.fail("must not be empty");
    return s;
}

}  // namespace

std::vector<MenuData::Language> MenuData::ParseLanguages(const Json& root) {
    const Json& list = root["languages"];
    if (!list.isArray()) list.fail("must be a list");
    if (list.size() == 0) list.fail("must name at least one language");
    if (list.size() > loc::Localization::kMaxLanguages)
        list.fail("lists " + std::to_string(list.size()) + " languages; at most " +
                  std::to_string(loc::Localization::kMaxLanguages));
    std::vector<Language> out;
    for (const Json& l : list.items()) {
        Language lang{NonEmptyString(l["code"]), NonEmptyString(l["name"])};
        // Compares with the entries kept so far, so the error lands on the second of two equal
        // codes. The match is exact: "en" and "EN" would pass as two languages.
        for (const Language& seen : out)
            if (seen.code == lang.code) l["code"].fail("\"" + lang.code + "\" is listed twice");
        out.push_back(std::move(lang));
    }
    // Stays after the last lookup; read any new field above this line.
    root.refuseUnread();
    return out;
}

MenuData MenuData::ParseMenu(const Json& root) {
    MenuData d;
    const Json& modes = root["modes"];
    // The mode and level screens index modes 0 to 3 without checking, so a shorter list must not
    // get through.
    if (!modes.isArray() || modes.size() != 4) modes.fail("must list the four modes");
    for (const Json& m : modes.items())
        d.modes.push_back({NonEmptyString(m["name"]), NonEmptyString(m["description"])});
    const Json& more = root["moreGamesLink"];
    if (!Application::IsOpenableAddress(more.asString())) more.fail("must be an http or https address");
    d.moreGamesLink = more.asString();
    d.connectivityRecheckSeconds = root["connectivityRecheckSeconds"].asCount(60);
    root.refuseUnread();
    return d;
}

MenuData MenuData::Load() {
    const std::string menu = Application::DataPath("menu.json"), languages = Application::DataPath("languages.json");
    MenuData d = ParseMenu(Json::ParseFile(menu));
    // The splash, the consent form and the menu's pop-up open the one privacy page.
    d.privacyPolicyLink = SplashScene::LoadPrivacyLink(Application::DataPath("services.json"));
    d.languages = ParseLanguages(Json::ParseFile(languages));
    // One turn of the loop appends to all three lists, which keeps a weapon's name, bars and range
    // at the same index.
    for (const WeaponStats& w : WeaponCatalogue::Load(Application::DataPath("weapons.json"))) {
        d.weaponNames.push_back(w.name);
        d.weaponBars.push_back({w.screenDamage, w.screenFireRate, w.screenRange, w.screenAccuracy});
        d.weaponRanges.push_back(w.effectiveRange);
    }
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    for (int m = 0; m < GameMode::Count; ++m) {
        d.levelCounts[m] = static_cast<int>(tables.levels(m).size());
        for (const LevelRecord& r : tables.levels(m))
            d.loadingLevels[static_cast<size_t>(m)].push_back({r.objective, r.sky});
    }
    d.economy = EconomyTuningFile::Load(Application::DataPath("economy.json"), static_cast<int>(d.weaponNames.size()),
                                        d.levelCounts);
    d.houseAds = HouseAdPanel::Load(Application::DataPath("ads/house_ads.json"));
    d.tips = LoadingCard::LoadTips(Application::DataPath("tips.json"));
    return d;
}

}  // namespace rw
