/*
 * Asks the ad manager for a rewarded video and wraps the caller's grant so that it pays once, on
 * the main loop. Ask hands the manager an Action; when that is called it queues the grant, and
 * WhyNoVideo with Message explains a refusal.
 */
#include "game/economy/RewardedGrant.h"

#include <atomic>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/MainThreadQueue.h"

namespace rw {

RewardedGrant::Outcome RewardedGrant::Ask(AdsManagerCustom* ads, std::function<void()> grant) {
    if (!ads) return Outcome::NoManager;
    if (!ads->isAdmobRewardedVideoAvailable()) return Outcome::NoVideo;
    ads->ShowRewardedAdmobPriority(Action(std::move(grant)));
    return Outcome::Asked;
}

RewardedGrant::NoVideo RewardedGrant::WhyNoVideo(const AdsManagerCustom* ads) {
    // Tested first because being offline can also keep the ad network from starting, and the
    // player can act on that reason.
    if (Application::internetReachability() == NetworkReachability::NotReachable) return NoVideo::Offline;
    if (!ads || !ads->isadInit) return NoVideo::NotStarted;
    return NoVideo::NotLoaded;
}

const char* RewardedGrant::Message(NoVideo why) {
    switch (why) {
        case NoVideo::Offline: return "No video can come while you are offline. Connect to the internet and try again.";
        case NoVideo::NotStarted:
            return "Videos come once the game has reached its ad partner. Please try again in a moment.";
        case NoVideo::NotLoaded: break;
    }
    return "No video is ready right now. Please try again in a moment.";
}

std::function<void()> RewardedGrant::Action(std::function<void()> grant) {
    // Shared by every copy of the action, so a copy the manager keeps cannot pay again.
    auto granted = std::make_shared<std::atomic<bool>>(false);
    auto job = std::make_shared<std::function<void()>>(std::move(grant));
    return [granted, job] {
        // exchange returns the previous value, so the first call passes and later ones stop, even
        // from several threads. The flag is set before the queue is looked up, so a dropped reward
        // is not tried again.
        if (granted->exchange(true)) return;
        MainThreadQueue* queue = MainThreadQueue::wkr.load();
        if (!queue) {
            Log::Info("Rewarded video: no main-thread queue, the reward is dropped");
            return;
        }
        queue->AddJob([job] {
            if (*job) (*job)();
        });
    };
}

}  // namespace rw
