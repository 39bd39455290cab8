#pragma once
// The loading screen of the menu and gameplay scenes. Activated, it hides the banner; LoadScene puts
// the time scale back to 1, waits 5 game seconds, then loads the scene in the background (single
// mode). Its bar and percentage follow the whole way to the next screen: the wait, with the work
// that can be done ahead one step a frame, then the scene's own load, and, into a level, the
// gameplay scene's screen carries on through the environment's load and the level's set-up.
// Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class AsyncOperation;

class Loading : public Component {
    RW_COMPONENT(Loading)

public:
    Handle<Text> LoadingText;  // the percentage of the way done
    Handle<Image> LoadingBar;  // a filled image: the same share as the percentage
    // Told the scene on the way to (LoadScene, Arrive) before the first frame shows it: the screen's
    // picture and lines. `continued`: the screen of the scene before showed this way already.
    std::function<void(const std::string& scene, bool continued)> onDestination;

    static constexpr float kWaitSeconds = 5;  // game seconds before the load begins

    // Work that can be done for `scene` before it loads, one step a frame during the wait. Content
    // installs it; unset, the wait has no steps.
    using Step = std::function<void()>;
    static inline std::function<std::vector<Step>(const std::string& scene)> StepsFor;

    void OnEnable() override;
    void Update() override;
    // The caller activates the loading screen first. A name no scene is registered under is logged
    // and the loading screen switches itself off again, leaving the player where they were.
    void LoadScene(const std::string& name);

    // ---- the gameplay scene's side of the way in --------------------------------------------------
    // Shows this screen over a level that is still being put together, its bar from where the
    // screen before left it. `environment` is the environment's load (null: none yet); a second call
    // while arriving only hands over the load.
    void Arrive(const std::string& scene, std::shared_ptr<AsyncOperation> environment);
    // The level is set up: full bar, and the screen goes once what the set-up switched on has taken
    // its place (the player, the view: kSettleFrames frames on), so the first frame it leaves shows the
    // level as it plays.
    void Arrived();
    static constexpr int kSettleFrames = 2;

    // ---- the shares of the bar --------------------------------------------------------------------
    enum class Stage { Waiting, Switching, Environment, Ready };
    // Share of the bar (0..1) at `stage`, `done` (0..1) of the way through it, on a way into the
    // gameplay scene (`toLevel`, which has an environment and a set-up after the switch) or not.
    static float Share(Stage stage, float done, bool toLevel);
    // Done share of the wait after `seconds` (game) with `stepsDone` of `steps`: the slower of the
    // two, so the bar neither runs ahead of the work nor fills before the wait is over.
    static float WaitDone(float seconds, int stepsDone, int steps);
    // Percentage shown for an engine progress (0..1; 0.9 means loaded and about to switch):
    // progress / 0.9 clamped to 0..1, times 100, truncated.
    static int ProgressPercent(float progress);

    const std::shared_ptr<AsyncOperation>& operation() const { return async; }
    float shown() const { return shown_; }

private:
    Routine loadAfterWait(std::string name);
    void show(float share);
    bool toLevel() const;

    std::shared_ptr<AsyncOperation> async;
    std::shared_ptr<AsyncOperation> environment_;
    std::string destination_;
    std::vector<Step> steps_;
    int stepsDone_ = 0;
    float waited_ = 0;
    bool waiting_ = false;
    bool arriving_ = false;
    int settling_ = 0;  // frames left before the screen goes
    float shown_ = 0;
    // Where the screen of the scene before left the bar, for the screen that carries on after it.
    static inline float carried_ = 0;
    static inline std::string carriedTo_;
};

}  // namespace rw
