#pragma once
// One video-target entry of the shop's VC tab: watch rewarded videos up to the target, see the bar
// fill after each, and get the VC once at the target. The count and the payment are stored
// (ShopVideoTargets) the moment the reward job runs; what follows is only the show. Main thread; the
// reward action may run on the ad network's thread and only queues a job.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace rw {

class Vc_BtnScript : public Component {
    RW_COMPONENT(Vc_BtnScript)

public:
    static constexpr float PauseSeconds = 1;  // before the bar fills, and after

    Handle<GameObject> WatchVideoBtn;
    Handle<GameObject> Filler;  // holds the bar
    Handle<GameObject> ClaimedImage;
    Handle<Text> VideoTargetText;  // "count/target"
    Handle<Slider> Filler_Slider;  // maximum = target
    int TotalVideoTarget = 1;      // videos to watch, >= 1
    int AmountToReward = 500;      // VC paid when the target is reached, >= 0
    bool startVideoFill = false;
    int videoWatched = 0;   // 0..TotalVideoTarget
    int Current_Index = 0;  // the entry's index in the shop's list, which names its stored count
    Handle<GameObject> RewardPanel;
    Handle<Text> RewardText;
    bool isCountinue = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void WatchVideo();
    void UpdateVideoText();
    // The reward action handed to the ad manager: any thread, pays at most once.
    std::function<void()> reward();

    // "YOU GOT 500 VC".
    static std::string RewardMessage(int amount);

private:
    Routine afterVideo(int paid);
    // The job the earned video runs on the main thread: count, pay at the target, then the show.
    std::function<void()> grant();
    void showClaimed();
};

}  // namespace rw
