#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelTables.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"

namespace rw {
namespace {

TEST(LevelTables, TheShippedTablesHoldEveryRequiredLevel) {
    LevelTables t = LevelTables::Load(Application::DataPath("levels/levels.json"));
    EXPECT_GE(t.levels(1).size(), 3u);
    EXPECT_GE(t.levels(2).size(), 2u);
    EXPECT_GE(t.levels(3).size(), 2u);
    int bottleLevels = 0;
    for (const LevelRecord& r : t.levels(1)) bottleLevels += r.hasBottles ? 1 : 0;
    EXPECT_GE(bottleLevels, 1);
    for (int m = 1; m < LevelTables::kModes; ++m)
        for (const LevelRecord& r : t.levels(m)) {
            EXPECT_GE(r.target, 1);
            EXPECT_FALSE(r.objective.empty());
        }
    EXPECT_TRUE(t.has(3, 9));
    EXPECT_FALSE(t.has(3, 10));
    // The caller stays at home in Duck Hunting's fifth and tenth levels.
    for (size_t i = 0; i < t.levels(1).size(); ++i) EXPECT_EQ(t.levels(1)[i].noCaller, i == 4 || i == 9) << i;
    EXPECT_FALSE(t.has(4, 0));
}

// A Deer Hunting level whose body replaces DEER and a Duck Hunting level whose body replaces DUCK.
std::string File(const std::string& duck, const std::string& deer) {
    return std::string(R"({"modes": {
  "duckHunting": [
    {"level": 0, "target": 4, "objective": "Ducks", "player": {"position": [0, 0, 0]},
     )") + duck +
           R"(}
  ],
  "deerHunting": [
    {"level": 0, "target": 3, "objective": "Deer", "player": {"position": [0, 0, 0]},
     )" + deer +
           R"(}
  ]
}})";
}

const std::string kBirds = R"("birds": {"flocks": [{"position": [0, 10, 0], "count": 4, "area": [5, 2, 5]}]})";
// Two eating points for two starts are just enough, since fewer points than starts is refused.
const std::string kDeer =
    R"("deer": {"player": {"position": [0, 0, 0]}, "starts": [{"position": [1, 0, 1]}, {"position": [2, 0, 2]}],
     "eatingPoints": [[0, 0, 0], [1, 0, 0]]})";

TEST(LevelTables, AGoodFileReadsEveryField) {
    LevelTables t = LevelTables::Parse(File(kBirds, kDeer), "levels.json");
    ASSERT_EQ(t.levels(1).size(), 1u);
    const LevelRecord& duck = t.levels(1)[0];
    EXPECT_TRUE(duck.hasBirds);
    EXPECT_EQ(duck.birds.flocks[0].count, 4);
    const LevelRecord& deer = t.levels(3)[0];
    EXPECT_EQ(deer.deer.starts.size(), 2u);
    EXPECT_EQ(deer.deer.eatingPoints[1], Vector3(1, 0, 0));
    EXPECT_EQ(deer.target, 3);
    EXPECT_FALSE(duck.noCaller);
    EXPECT_TRUE(LevelTables::Parse(File(kBirds + R"(, "noCaller": true)", kDeer), "levels.json").levels(1)[0].noCaller);
}

TEST(LevelTables, BadDataIsNamedByFileLineAndField) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"fewer drinking places than deer",
         File(kBirds, R"("deer": {"player": {"position": [0, 0, 0]}, "starts": [{"position": [1, 0, 1]},
              {"position": [2, 0, 2]}], "eatingPoints": [[0, 0, 0]]})"),
         "levels.json:9: field modes.deerHunting[0].deer.eatingPoints: has 1 drinking places for 2 deer starts"},
        {"zero target",
         R"({"modes": {"deerHunting": [{"level": 0, "target": 0, "objective": "x", "player": {"position": [0,0,0]}}]}})",
         "field modes.deerHunting[0].target: must be from 1 to 10000"},
        {"level out of order",
         R"({"modes": {"duckHunting": [{"level": 1, "target": 2, "objective": "x", "player": {"position": [0,0,0]}}]}})",
         "field modes.duckHunting[0].level: is 1 but the record is number 0"},
        {"duck level with nothing to shoot", File("\"x\": 1", kDeer), "needs \"birds\" or \"bottles\""},
        {"bottle path of one point", File(R"("bottles": {"paths": [[[0, 1, 0]]]})", kDeer),
         "bottles.paths[0]: a path needs at least 2 points"},
        {"empty objective",
         R"({"modes": {"duckHunting": [{"level": 0, "target": 2, "objective": "", "player": {"position": [0,0,0]}}]}})",
         "objective: must not be empty"},
        {"unknown mode", R"({"modes": {"duck": []}})", "field modes.duck: is not a mode"},
        {"missing player", R"({"modes": {"duckHunting": [{"level": 0, "target": 2, "objective": "x"}]}})", "player"},
        {"flock of 2147483647 birds",
         File(R"("birds": {"flocks": [{"position": [0, 10, 0], "count": 2147483647, "area": [5, 2, 5]}]})", kDeer),
         "field modes.duckHunting[0].birds.flocks[0].count: must be from 1 to 500"},
        {"2147483647 deer kinds",
         File(kBirds, R"("deer": {"player": {"position": [0, 0, 0]}, "starts": [{"position": [1, 0, 1]}],
              "eatingPoints": [[0, 0, 0]], "kinds": 2147483647})"),
         "field modes.deerHunting[0].deer.kinds: must be from 1 to 64"},
        {"target beyond any level",
         R"({"modes": {"deerHunting": [{"level": 0, "target": 2147483647, "objective": "x", "player": {"position": [0,0,0]}}]}})",
         "field modes.deerHunting[0].target: must be from 1 to 10000"},
        {"position beyond a float",
         R"({"modes": {"duckHunting": [{"level": 0, "target": 2, "objective": "x", "player": {"position": [1e308,0,0]}}]}})",
         "field modes.duckHunting[0].player.position[0]: out of range"},
        {"fewer birds than the target",
         File(R"("birds": {"flocks": [{"position": [0, 10, 0], "count": 1, "area": [5, 2, 5]},
              {"position": [0, 10, 0], "count": 2, "area": [5, 2, 5]}]})",
              kDeer),
         "levels.json:3: field modes.duckHunting[0].target: is 4 but the level's flocks hold 3 birds"},
        {"birds hunting with nowhere to land",
         R"({"modes": {"birdsHunting": [{"level": 0, "target": 2, "objective": "x", "player": {"position": [0,0,0]},
            "boat": {"position": [0, 0, 0]},
            "birds": {"flocks": [{"position": [0, 10, 0], "count": 4, "area": [5, 2, 5]}], "landingSpots": []}}]}})",
         "levels.json:3: field modes.birdsHunting[0].birds.landingSpots: a Birds Hunting level needs at least one "
         "landing spot"},
        {"birds hunting with its landing spots deleted",
         R"({"modes": {"birdsHunting": [{"level": 0, "target": 2, "objective": "x", "player": {"position": [0,0,0]},
            "boat": {"position": [0, 0, 0]},
            "birds": {"flocks": [{"position": [0, 10, 0], "count": 4, "area": [5, 2, 5]}]}}]}})",
         "field modes.birdsHunting[0].birds: a Birds Hunting level needs at least one landing spot"},
        {"no caller outside Duck Hunting", File(kBirds, kDeer + R"(, "noCaller": true)"),
         "field modes.deerHunting[0].noCaller: is only for Duck Hunting levels"},
        {"no caller not a flag", File(kBirds + R"(, "noCaller": 1)", kDeer), "field modes.duckHunting[0].noCaller"},
        {"a misspelt field", File(kBirds + R"(, "dgo": {"position": [0, 0, 0]})", kDeer),
         "levels.json:4: field modes.duckHunting[0].dgo: unknown field \"dgo\""},
        {"a misspelt field deep inside",
         File(R"("birds": {"flocks": [{"position": [0, 10, 0], "count": 4, "area": [5, 2, 5], "sped": [1, 2]}]})",
              kDeer),
         "field modes.duckHunting[0].birds.flocks[0].sped: unknown field \"sped\""},
        {"position beyond a double",
         R"({"modes": {"duckHunting": [{"level": 0, "target": 2, "objective": "x", "player": {"position": [1e999,0,0]}}]}})",
         "field modes.duckHunting[0].player.position[0]: number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            LevelTables::Parse(c.text, "levels.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("levels.json:", 0), 0u) << e.what();
        }
    }
}

// A level's time of day names a sky of the file's "skies"; a flock's speed is a range.
TEST(LevelTables, SkiesByNameAndFlockSpeedsAreReadAndCheckedWithTheirField) {
    const std::string skies = R"({"skies": {"dusk": {"zenith": [0.2, 0.2, 0.4], "fogDensity": 0.007}},
 "modes": {"duckHunting": [{"level": 0, "target": 2, "objective": "x", "player": {"position": [0, 0, 0]}, SKY
   "birds": {"flocks": [{"position": [0, 10, 0], "count": 4, "area": [5, 2, 5], SPEED}]}}]}})";
    auto file = [&](const std::string& sky, const std::string& speed) {
        std::string t = skies;
        t.replace(t.find("SKY"), 3, sky);
        t.replace(t.find("SPEED"), 5, speed);
        return t;
    };
    const LevelTables t = LevelTables::Parse(file(R"("sky": "dusk",)", R"("speed": [6, 11])"), "levels.json");
    const LevelRecord& r = t.levels(1)[0];
    ASSERT_TRUE(r.sky);
    EXPECT_EQ(r.sky->name, "dusk");
    EXPECT_FLOAT_EQ(r.sky->fogDensity, 0.007f);
    EXPECT_FLOAT_EQ(r.birds.flocks[0].minSpeed, 6);
    EXPECT_FLOAT_EQ(r.birds.flocks[0].maxSpeed, 11);
    EXPECT_FALSE(LevelTables::Parse(file("", R"("speed": [6, 11])"), "levels.json").levels(1)[0].sky);

    struct Case {
        std::string sky, speed;
        const char* message;
    };
    const Case cases[] = {
        {R"("sky": "dawn",)", R"("speed": [6, 11])", "levels.json:2: field modes.duckHunting[0].sky: names no sky"},
        {"", R"("speed": [11, 6])", "field modes.duckHunting[0].birds.flocks[0].speed: the fastest speed is below"},
        {"", R"("speed": [0, 6])", "field modes.duckHunting[0].birds.flocks[0].speed[0]: must be above 0"},
        {"", R"("speed": 6)", "field modes.duckHunting[0].birds.flocks[0].speed: must be [slowest, fastest]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            LevelTables::Parse(file(c.sky, c.speed), "levels.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace rw
