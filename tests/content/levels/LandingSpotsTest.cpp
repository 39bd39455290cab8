// Every landing spot of a hunting level lies out on the water of the level's environment, where a
// landed bird floats in sight: a spot on a bank would sink its bird under the ground.
#include <gtest/gtest.h>

#include <string>

#include "content/env/EnvironmentData.h"
#include "content/env/Terrain.h"
#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"

namespace rw::test {
namespace {

constexpr float kOnTheWater = -1.5f;  // metres inside the water's edge, at least

TEST(LandingSpots, EveryLandingSpotOfEveryLevelIsOutOnTheWater) {
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    const char* const modes[] = {"Tutorial", "DuckHunting", "BirdsHunting"};
    const char* const environments[] = {"BirdEnv", "DuckEnv", "BirdEnv"};
    int spots = 0;
    for (int mode = 0; mode < 3; ++mode) {
        const Terrain terrain(
            EnvironmentData::Load(Application::DataPath(std::string("env/") + environments[mode] + ".json")));
        const auto& levels = tables.levels(mode);
        for (size_t level = 0; level < levels.size(); ++level) {
            if (!levels[level].hasBirds) continue;
            for (const Vector3& at : levels[level].birds.landingSpots) {
                ++spots;
                EXPECT_LT(terrain.WaterDistance(at.x, at.z), kOnTheWater)
                    << modes[mode] << " level " << level << ": the spot at (" << at.x << ", " << at.z
                    << ") is on the bank, " << terrain.WaterDistance(at.x, at.z) << " m from the water";
            }
        }
    }
    EXPECT_GT(spots, 0);
}

}  // namespace
}  // namespace rw::test
