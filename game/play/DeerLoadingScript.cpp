/*
 * Brings in the environment scene of the selected mode and then hands over to GameManager.
 * OnEnable settles the scene name and starts StartLoad, which reports to the loading screen, waits
 * for the load, sets the level up and ends by switching its own object off.
 */
#include "game/play/DeerLoadingScript.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/frontend/Loading.h"
#include "game/progress/PrefKey.h"
#include "game/progress/Selection.h"
#include "game/play/GameManager.h"
#include "game/progress/GameMode.h"

namespace rw {

std::string DeerLoadingScript::EnvironmentFor(int mode, const std::string& fallback) {
    switch (mode) {
        case GameMode::DuckHunting: return "DuckEnv";
        case GameMode::Tutorial:  // the river valley, with its road
        case GameMode::BirdsHunting: return "BirdEnv";
        case GameMode::DeerHunting: return "DeerHunting";
        default: return fallback;
    }
}

void DeerLoadingScript::OnEnable() {
    SceneName = EnvironmentFor(Selection::SelectedMode, SceneName);
    StartRoutine(StartLoad());
}

Routine DeerLoadingScript::StartLoad() {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(SceneName, LoadSceneMode::Additive);
    if (loadingScreen) loadingScreen->Arrive(std::string(PrefKey::GamePlaySceneName), op);
    co_await WaitUntil([&op] { return op->isDone(); });
    // A scene that did not load costs only the change of active scene; the level set-up below
    // still runs.
    if (Scene* env = SceneManager::GetSceneByName(SceneName)) SceneManager::SetActiveScene(env);
    else
        Log::Warning("DeerLoadingScript: " + SceneName + " is not loaded; the active scene stays");
    if (GameManager* gm = GameManager::Instance.get()) {
        // The deer hunt has its own set-up, which plays no opening cut-scene and keeps the father
        // and the dog off.
        if (Selection::SelectedMode == GameMode::DeerHunting) gm->DeerHuntingLevelinit();
        else
            gm->Init_Mode();
    }
    if (loadingScreen) loadingScreen->Arrived();
    gameObject()->SetActive(false);
}

}  // namespace rw
