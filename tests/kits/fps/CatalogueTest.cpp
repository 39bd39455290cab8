// The weapon catalogue file and its checks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw {
namespace {

TEST(Catalogue, TheGamesTenWeapons) {
    auto weapons = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    ASSERT_EQ(weapons.size(), 10u);
    for (const WeaponStats& w : weapons) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.sniper, w.index >= 7);
        // Sniper scopes stay narrower than the zoom sliders' 15 degrees.
        if (w.sniper) {
            EXPECT_LT(w.zoomFov, 15);
        }
    }
    for (int i : {2, 3, 5}) EXPECT_GT(weapons[i].projectiles, 1) << i;
    // The weapon screen's range bar tells the effective ranges' order.
    for (const WeaponStats& a : weapons)
        for (const WeaponStats& b : weapons)
            if (a.effectiveRange < b.effectiveRange) {
                EXPECT_LT(a.screenRange, b.screenRange) << a.name << " " << b.name;
            }
}

// One record with every field good, then `field` set to `value` (JSON text).
std::string Record(const std::string& field, const std::string& value) {
    // A table laid out by hand.
    // clang-format off
    std::vector<std::pair<std::string, std::string>> fields = {
        {"index", "0"}, {"name", "\"x\""}, {"damage", "1"}, {"meleeDamage", "1"}, {"fireRate", "0.5"},
        {"projectiles", "1"}, {"spread", "0"}, {"range", "10"}, {"magazine", "1"}, {"ammo", "0"},
        {"reloadTime", "1"}, {"zoomFov", "20"}, {"zoomSensitivity", "0.5"}, {"sniper", "false"}, {"recoil", "1"},
        {"automatic", "false"}, {"choke", "0"}, {"halfDamageRange", "20"}, {"effectiveRange", "10"},
        {"screen", R"({"Damage": 0.1, "FireRate": 0.1, "range": 0.1, "Accuracy": 0.1})"}};
    // clang-format on
    std::string out = "{\"weapons\": [{\n";
    bool first = true;
    for (auto& [k, v] : fields) {
        if (k == field && value.empty()) continue;  // left out
        out += std::string(first ? "" : ",\n") + "\"" + k + "\": " + (k == field ? value : v);
        first = false;
    }
    return out + "}]}";
}

TEST(Catalogue, AGoodRecordLoads) {
    auto w = WeaponCatalogue::Parse(Record("", ""), "weapons.json");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_FLOAT_EQ(w[0].zoomFov, 20);
}

// A record with `field` set to `value` that must be refused on `line`, naming `words`.
struct Refused {
    std::string text, line, words;
};
Refused Bad(const std::string& field, const std::string& value, const std::string& line) {
    return {Record(field, value), line, field};
}

TEST(Catalogue, BadRecordsNameFileLineAndField) {
    const std::string good = Record("", "");
    std::string spreadAndChoke = Record("choke", "60");
    const std::string noSpread = "\"spread\": 0";
    spreadAndChoke.replace(spreadAndChoke.find(noSpread), noSpread.size(), "\"spread\": 2");
    // A table laid out by hand.
    // clang-format off
    const Refused cases[] = {
        Bad("index", "1", ":2:"),           // out of order
        Bad("projectiles", "0", ":7:"),
        Bad("projectiles", "2147483647", ":7:"),  // every pellet is a ray cast in one frame
        Bad("recoil", "1e999", ":16:"),
        Bad("zoomFov", "0", ":13:"),
        Bad("zoomSensitivity", "1.5", ":14:"),
        Bad("damage", "\"lots\"", ":4:"),
        Bad("range", "", ":1:"),            // missing: reported where the record opens
        Bad("choke", "-1", ":18:"),
        Bad("choke", "99", ":18:"),          // no barrel holds a pattern that tight
        Bad("halfDamageRange", "0", ":19:"), // every projectile slows
        Bad("effectiveRange", "11", ":20:"), // farther than the rays reach
        Bad("effectiveRange", "", ":1:"),
        // A spread beside a choke would say two things about one pattern.
        {spreadAndChoke, ":8:", "spread"},
        // A misspelt field is refused where it stands, in the record and in its screen bars.
        {good.substr(0, good.size() - 3) + ",\n\"chok\": 60}]}", ":22:", "unknown field \"chok\""},
        {Record("screen", R"({"Damage": 0.1, "FireRate": 0.1, "range": 0.1, "Accuracy": 0.1, "Reach": 1})"), ":21:",
         "unknown field \"Reach\""},
    };
    // clang-format on
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.words + c.line);
        try {
            WeaponCatalogue::Parse(c.text, "weapons.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("weapons.json" + c.line), std::string::npos) << what;
            EXPECT_NE(what.find(c.words), std::string::npos) << what;
        }
    }
    EXPECT_THROW(WeaponCatalogue::Parse(R"({"weapons": []})", "weapons.json"), DataError);
    EXPECT_NO_THROW(WeaponCatalogue::Parse(Record("choke", "60"), "weapons.json"));
}

}  // namespace
}  // namespace rw
