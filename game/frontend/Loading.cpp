#include "game/frontend/Loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/progress/PrefKey.h"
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
    destination_ = name;
    steps_ = StepsFor ? StepsFor(name) : std::vector<Step>{};
    stepsDone_ = 0;
    waited_ = 0;
    waiting_ = true;
    arriving_ = false;
    settling_ = 0;  // left before the level's screen went: this way out holds it
    shown_ = -1;
    if (onDestination) onDestination(name, false);
    show(0);
    StartRoutine(loadAfterWait(name));
}

Routine Loading::loadAfterWait(std::string name) {
    co_await WaitForSeconds(kWaitSeconds);
    // A machine too slow to do the work a step a frame does the rest now: the scene needs it anyway.
    while (stepsDone_ < static_cast<int>(steps_.size())) steps_[static_cast<size_t>(stepsDone_++)]();
    waiting_ = false;
    show(Share(Stage::Waiting, 1, toLevel()));
    async = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
}

void Loading::Arrive(const std::string& scene, std::shared_ptr<AsyncOperation> environment) {
    // Shown as the scene was built; the environment's load, once it begins, moves the bar on.
    if (arriving_ && destination_ == scene) {
        if (environment) environment_ = std::move(environment);
        return;
    }
    destination_ = scene;
    environment_ = std::move(environment);
    arriving_ = true;
    settling_ = 0;
    waiting_ = false;
    gameObject()->SetActive(true);
    // Straight from the screen before: its bar and its tip go on. A start right into a level begins here.
    const bool continued = carriedTo_ == scene;
    if (onDestination) onDestination(scene, continued);
    shown_ = -1;
    show(continued ? carried_ : Share(Stage::Environment, 0, true));
    carriedTo_.clear();
}

void Loading::Arrived() {
    if (!arriving_) return;
    arriving_ = false;
    environment_.reset();
    show(1);
    settling_ = kSettleFrames;
}

float Loading::Share(Stage stage, float done, bool toLevel) {
    struct Span {
        float from, to;
    };
    // Into a level the switch is quick and the environment and the set-up come after it.
    static constexpr Span kToLevel[] = {{0, 0.6f}, {0.6f, 0.7f}, {0.7f, 0.95f}, {1, 1}};
    static constexpr Span kToScreen[] = {{0, 0.85f}, {0.85f, 1}, {1, 1}, {1, 1}};
    const Span s = (toLevel ? kToLevel : kToScreen)[static_cast<int>(stage)];
    return s.from + (s.to - s.from) * std::clamp(done, 0.0f, 1.0f);
}

float Loading::WaitDone(float seconds, int stepsDone, int steps) {
    const float byTime = std::clamp(seconds / kWaitSeconds, 0.0f, 1.0f);
    if (steps <= 0) return byTime;
    return std::min(byTime, std::clamp(static_cast<float>(stepsDone) / static_cast<float>(steps), 0.0f, 1.0f));
}

int Loading::ProgressPercent(float progress) {
    const double p = std::clamp(static_cast<double>(progress) / 0.9, 0.0, 1.0);
    // The small bias keeps float steps such as 0.45f (just under 0.45) from truncating to 49.
    return static_cast<int>(std::floor(p * 100.0 + 1e-4));
}

bool Loading::toLevel() const { return destination_ == PrefKey::GamePlaySceneName; }

void Loading::show(float share) {
    // The bar never goes back, whatever order the stages report in.
    if (share <= shown_) return;
    shown_ = share;
    carried_ = share;
    carriedTo_ = destination_;
    if (LoadingText) LoadingText->text = std::to_string(static_cast<int>(std::floor(share * 100 + 1e-4))) + "%";
    if (LoadingBar) LoadingBar->SetFillAmount(share);
}

void Loading::Update() {
    if (settling_ > 0) {
        if (--settling_ == 0) gameObject()->SetActive(false);
        return;
    }
    if (waiting_) {
        waited_ += Time::deltaTime();
        if (stepsDone_ < static_cast<int>(steps_.size())) steps_[static_cast<size_t>(stepsDone_++)]();
        show(Share(Stage::Waiting, WaitDone(waited_, stepsDone_, static_cast<int>(steps_.size())), toLevel()));
    } else if (async && !async->isDone()) {
        show(Share(Stage::Switching, static_cast<float>(ProgressPercent(async->progress())) / 100, toLevel()));
    } else if (arriving_ && environment_) {
        show(Share(Stage::Environment, static_cast<float>(ProgressPercent(environment_->progress())) / 100, true));
    }
}

}  // namespace rw
