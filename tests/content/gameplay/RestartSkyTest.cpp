// A level's own sky holds however soon the level is restarted: the gameplay scene loaded again while
// the first load's environment is still on its way shows the level's sky, not the environment's.
#include "GamePlayTest.h"

#include "content/gameplay/GamePlayData.h"
#include "engine/visual/RenderSettings.h"

namespace rw::test {
namespace {

class RestartSky : public GamePlayTest {};

TEST_F(RestartSky, TheLevelsSkyHoldsAfterARestartInAnyOfItsFirstFrames) {
    const GamePlayData data = GamePlayData::Load();
    const auto& level = data.levels[1][3];
    ASSERT_TRUE(level.sky) << "Duck Hunting level 4 has a sky of its own";
    for (int frames : {0, 1, 2, 5}) {
        SCOPED_TRACE(frames);
        BootOptions o = Options();
        o.mode = 1;
        o.level = 3;
        o.weapon = 1;
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
        Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
        Runtime::Frames(frames);
        SceneManager::LoadSceneAsync("GamePlay", LoadSceneMode::Single);
        for (int f = 0; f < 600 && !LevelReady(); ++f) Runtime::Frame();
        ASSERT_TRUE(LevelReady()) << "one environment, and the level set up in it";
        Runtime::Frames(2);
        ASSERT_TRUE(RenderSettings::skybox);
        EXPECT_EQ(RenderSettings::skybox->horizon.r, level.sky->horizon.r);
        EXPECT_EQ(RenderSettings::skybox->zenith.b, level.sky->zenith.b);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace rw::test
