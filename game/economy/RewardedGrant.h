#pragma once
// How every rewarded offer of the menu pays (the coin, diamond and VC top-ups, the weapon unlock by
// videos, the shop's video targets). The reward action handed to the ad manager runs on the ad
// network's thread, before or after the video's close: it only adds one job to MainThreadQueue, and
// the job pays on the main loop. Each action pays at most once, however often the network reports
// its reward; a video closed before its reward pays nothing.
#include <functional>

namespace rw {

class AdsManagerCustom;

class RewardedGrant {
public:
    RewardedGrant() = delete;

    enum class Outcome {
        Asked,      // a video is on its way; `grant` runs when its reward is earned
        NoVideo,    // nothing to show: the caller shows its no-video panel
        NoManager,  // no ad manager in this run: nothing happens
    };

    // Main thread. Tests isAdmobRewardedVideoAvailable, then calls ShowRewardedAdmobPriority with
    // Action(grant).
    static Outcome Ask(AdsManagerCustom* ads, std::function<void()> grant);

    // Why no video can come now, for the no-video panel to tell the player: the device is offline,
    // the ad network has not started (no answer to the ad choice yet, or never online), or it has no
    // video loaded yet. Main thread.
    enum class NoVideo { Offline, NotStarted, NotLoaded };
    static NoVideo WhyNoVideo(const AdsManagerCustom* ads);
    // What the panel says for each (English; the catalogues translate it).
    static const char* Message(NoVideo why);

    // The reward action: any thread; adds a job that runs `grant` on the main thread, the first time
    // only. With no job queue in the run the reward is dropped with a log line.
    static std::function<void()> Action(std::function<void()> grant);
};

}  // namespace rw
