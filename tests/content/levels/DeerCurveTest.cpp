// The Deer Hunting levels as a player meets them one after another: each shot a little longer than
// the last, each level looking different from the one before, and each objective saying only what
// the screen shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"

namespace rw::test {
namespace {

constexpr int kDeer = 3;
constexpr float kLongestStep = 15;  // metres the mean shot may grow from one level to the next

// Mean metres from the stand to the level's drinking places, across the ground.
float MeanShot(const LevelRecord& r) {
    float sum = 0;
    for (const Vector3& e : r.deer.eatingPoints)
        sum += std::hypot(e.x - r.deer.player.position.x, e.z - r.deer.player.position.z);
    return sum / static_cast<float>(r.deer.eatingPoints.size());
}

std::string SkyOf(const LevelRecord& r) { return r.sky ? r.sky->name : "day"; }
bool WestStand(const LevelRecord& r) { return r.deer.player.position.x < 0; }

TEST(DeerCurve, EachLevelShootsFartherAndLooksDifferentAndItsTextMatchesIt) {
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    const auto& levels = tables.levels(kDeer);
    ASSERT_GE(levels.size(), 2u);
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        const LevelRecord& r = levels[i];
        ASSERT_TRUE(r.hasDeer);
        const std::string& text = r.objective;
        EXPECT_EQ(text.find("dusk") != std::string::npos, SkyOf(r) == "dusk") << text;
        if (text.find("west rise") != std::string::npos || text.find("ridge") != std::string::npos) {
            EXPECT_TRUE(WestStand(r)) << text;
        }
        if (i == 0) continue;
        const LevelRecord& before = levels[i - 1];
        const float grown = MeanShot(r) - MeanShot(before);
        EXPECT_GT(grown, 0) << "no farther than the level before";
        EXPECT_LE(grown, kLongestStep) << "a jump of " << grown << " m";
        EXPECT_GE(r.target, before.target);
        const bool looksDifferent = SkyOf(r) != SkyOf(before) || WestStand(r) != WestStand(before) ||
                                    r.deer.starts.size() != before.deer.starts.size();
        EXPECT_TRUE(looksDifferent) << "the same stand, sky and herd as the level before";
        if (text.find("More deer") == 0) {
            EXPECT_GT(r.deer.starts.size(), before.deer.starts.size()) << text;
        }
    }
}

}  // namespace
}  // namespace rw::test
