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
}

// One record with every field good, then `field` set to `value` (JSON text).
std::string Record(const std::string& field, const std::string& value) {
    // A table laid out by hand.
    // clang-format off
    std::vector<std::pair<std::string, std::string>> fields = {
        {"index", "0"}, {"name", "\"x\""}, {"damage", "1"}, {"meleeDamage", "1"}, {"fireRate", "0.5"},
        {"projectiles", "1"}, {"spread", "0"}, {"range", "10"}, {"magazine", "1"}, {"ammo", "0"},
        {"reloadTime", "1"}, {"zoomFov", "20"}, {"zoomSensitivity", "0.5"}, {"sniper", "false"}, {"recoil", "1"},
        {"automatic", "false"},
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

TEST(Catalogue, BadRecordsNameFileLineAndField) {
    struct Case {
        std::string field, value, line;
    };
    // A table laid out by hand.
    // clang-format off
    const Case cases[] = {
        {"index", "1", ":2:"},           // out of order
        {"projectiles", "0", ":7:"},
        {"projectiles", "2147483647", ":7:"},  // every pellet is a ray cast in one frame
        {"recoil", "1e999", ":16:"},
        {"zoomFov", "0", ":13:"},
        {"zoomSensitivity", "1.5", ":14:"},
        {"damage", "\"lots\"", ":4:"},
        {"range", "", ":1:"},            // missing: reported where the record opens
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            WeaponCatalogue::Parse(Record(c.field, c.value), "weapons.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("weapons.json" + c.line), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
    EXPECT_THROW(WeaponCatalogue::Parse(R"({"weapons": []})", "weapons.json"), DataError);
}

}  // namespace
}  // namespace rw
