#include "game/frontend/Loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/services/AdsManagerCustom.h"

namespace rw {

void Loading::OnEnable() {
    if (AdsManagerCustom::instance) AdsManagerCustom::instance->HideBanner();
}

void Loading::LoadScene(const std::string& name) {
    // A scene nobody built would hold the screen at 0% for ever: the player stays where they were.
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Loading: scene \"" + name + "\" is not registered; staying here");
        gameObject()->SetActive(false);
        return;
    }
    // A paused level leaves the time scale at 0, which would hold the wait for ever.
    Time::SetTimeScale(1);
    if (prepare) StartRoutine(runSteps(prepare(name)));
    StartRoutine(loadAfterWait(name));
}

Routine Loading::loadAfterWait(std::string name) {
    co_await WaitForSeconds(kWaitSeconds);
    async = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
}

Routine Loading::runSteps(std::vector<Step> steps) {
    for (Step& step : steps) {
        co_await NextFrame();
        step();
    }
}

int Loading::ProgressPercent(float progress) {
    const double p = std::clamp(static_cast<double>(progress) / 0.9, 0.0, 1.0);
    // The small bias keeps float steps such as 0.45f (just under 0.45) from truncating to 49.
    return static_cast<int>(std::floor(p * 100.0 + 1e-4));
}

void Loading::Update() {
    if (!async || async->isDone()) return;
    if (LoadingText) LoadingText->text = std::to_string(ProgressPercent(async->progress())) + "%";
}

}  // namespace rw
