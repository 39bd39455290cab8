#include "content/boot/SceneRegistry.h"

#include "content/env/ArtStudio.h"
#include "content/env/EnvironmentScenes.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/landscape/MenuLandscapeScene.h"
#include "content/menu/LoadingCard.h"
#include "content/menu/MenuScene.h"
#include "content/landscape/MenuLandscapeData.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "content/env/Terrain.h"
#include "game/frontend/Loading.h"
#include "game/play/DeerLoadingScript.h"
#include "game/progress/PrefKey.h"
#include "game/progress/Selection.h"
#include "content/splash/SplashScene.h"

namespace rw {

void RegisterScenes() {
    // The environments first: the gameplay scene reads their water for its failure zones.
    EnvironmentScenes::Register();
    ArtStudio::Register();
    GamePlayScene::Register();
    SplashScene::Register();
    MenuScene::Register();
    MenuLandscapeScene::Register();
    // The wait before a level raises its environment's ground ahead: the build then finds it made.
    Loading::StepsFor = [](const std::string& scene) {
        std::vector<Loading::Step> steps;
        if (scene != PrefKey::GamePlaySceneName) return steps;
        const std::string env = DeerLoadingScript::EnvironmentFor(Selection::SelectedMode, "");
        steps.push_back([env] {
            try {
                Terrain ground(EnvironmentScenes::DataOf(env));
            } catch (const DataError&) {
                // No such environment: the gameplay scene's loader says so when it looks for it.
            }
        });
        for (auto& step : GamePlayScene::StepsAhead(Selection::SelectedMode)) steps.push_back(std::move(step));
        return steps;
    };
    // The loading screens paint where the player goes in its environment's sky.
    const std::string menuLake = MenuLandscapeData::Load(Application::DataPath("menu/landscape.json")).environment;
    LoadingCard::SkyOf = [menuLake](int mode) {
        const std::string env = mode < 0 ? menuLake : DeerLoadingScript::EnvironmentFor(mode, "");
        try {
            return EnvironmentScenes::DataOf(env).sky;
        } catch (const DataError&) {
            return SkyMaterial{};
        }
    };
}

}  // namespace rw
