#include "SceneTest.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"

namespace rw::test {

void SceneTest::SetUp() {
    EngineTest::SetUp();
    Prefs::OpenInMemory();
    Input::Reset();
    folder_ = ScratchFolder("rw-scene-test", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    analytics::AnalyticsSettings settings;
    settings.folder = folder_.string();
    analytics::ProgressionAnalytics::Configure(settings);
    GameManager::hooks = {};
    MainMenuController::SelectedMode = 1;
    MainMenuController::SelectedLevel = 0;
    MainMenuController::selectWeapon = 1;
    MainMenuController::isModeCompleted = false;
    MainMenuController::IsSelection = false;
}

void SceneTest::TearDown() {
    Runtime::Reset();
    GameManager::hooks = {};
    Input::Reset();
    LandingSpotController::defaultFlock = nullptr;
    LandingSpotController::onScare = nullptr;
    LandingSpot::controllerProvider = nullptr;
    Prefs::Close();
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
}

}  // namespace rw::test
