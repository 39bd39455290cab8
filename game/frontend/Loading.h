#pragma once
// The loading screen of the menu and gameplay scenes. Activated, it hides the banner; LoadScene puts
// the time scale back to 1, waits 5 game seconds, then loads the scene in the background (single
// mode) and shows the progress as a percentage. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace rw {

class AsyncOperation;

class Loading : public Component {
    RW_COMPONENT(Loading)

public:
    Handle<Text> LoadingText;  // the percentage

    static constexpr float kWaitSeconds = 5;  // game seconds before the load begins
    // Called with the scene's name as the wait begins: the steps it returns run one a frame during
    // the wait, so the scene's dearest parts are made behind the screen and its first frame is not
    // the longest (content installs it; none by default).
    using Step = std::function<void()>;
    static inline std::function<std::vector<Step>(const std::string&)> prepare;

    void OnEnable() override;
    void Update() override;
    // The caller activates the loading screen first. A name no scene is registered under is logged
    // and the loading screen switches itself off again, leaving the player where they were.
    void LoadScene(const std::string& name);

    // Percentage shown for an engine progress (0..1; 0.9 means loaded and about to switch):
    // progress / 0.9 clamped to 0..1, times 100, truncated.
    static int ProgressPercent(float progress);
    const std::shared_ptr<AsyncOperation>& operation() const { return async; }

private:
    Routine loadAfterWait(std::string name);
    Routine runSteps(std::vector<Step> steps);
    std::shared_ptr<AsyncOperation> async;
};

}  // namespace rw
