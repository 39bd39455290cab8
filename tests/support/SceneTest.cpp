/*
 * Wraps each scene test in a known start and a full clean-up, and holds the checks that several of
 * them share. SetUp layers its own state on the engine's, and TearDown undoes it before handing
 * back to the engine's.
 */
#include "SceneTest.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"

namespace rw::test {

void ExpectBackOnFoot(const GameManager& gm, const UI_MangerGamePlay& hud) {
    EXPECT_TRUE(Active(gm.PlayerRoot));
    EXPECT_TRUE(Active(hud.playerCanvas));
    EXPECT_TRUE(Active(hud.GeneralCanvas));
}

void ExpectLandedFromTheBoat(const GameManager& gm, const UI_MangerGamePlay& hud) {
    ExpectBackOnFoot(gm, hud);
    EXPECT_TRUE(Active(gm.Friend));
    EXPECT_TRUE(Active(gm.Dog));
    EXPECT_FALSE(Active(gm.BigBoat));
    EXPECT_FALSE(Active(gm.JetskiCamera));
    EXPECT_FALSE(Active(hud.CutSceneCanvas));
}

void SceneTest::SetUp() {
    EngineTest::SetUp();
    Prefs::OpenInMemory();
    Input::Reset();
    folder_ = ScratchFolder("rw-scene-test", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, before the store is pointed
    // there.
    std::filesystem::remove_all(folder_);
    analytics::AnalyticsSettings settings;
    settings.folder = folder_.string();
    analytics::ProgressionAnalytics::Configure(settings);
    // These are static and outlive a test, so each start sets them again.
    MainMenuController::SelectedMode = 1;
    MainMenuController::SelectedLevel = 0;
    MainMenuController::selectWeapon = 1;
    MainMenuController::isModeCompleted = false;
    MainMenuController::IsSelection = false;
}

void SceneTest::TearDown() {
    // Drops the scene while the settings and the folder still exist; the base class resets the
    // runtime once more.
    Runtime::Reset();
    Input::Reset();
    Prefs::Close();
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
}

}  // namespace rw::test
