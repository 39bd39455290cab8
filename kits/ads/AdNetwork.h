#pragma once
// The local ad network the game's ad manager sits on. It behaves like a real one: it answers on a
// worker thread of its own (never the caller's), takes time, and fails, all as its fill file says
// (data/ads/fill.json). Full-screen ads show as a layer the renderer draws, and take the game's
// focus the way another app coming to the front does: the focus hook runs with false when the ad
// opens and with true when it closes.
//
// Threads: every call may be made from the game's main thread; listeners, load results, rewards
// and the focus hook run on the network's thread. Delays are real seconds.
// Ownership: made with Create and held by shared_ptr; ads and banners hold it weakly, so an ad that
// outlives its network simply never answers.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WorkerThread.h"
#include "kits/ads/AdFill.h"
#include "kits/ads/AdTypes.h"
#include "kits/ads/AppOpenAd.h"
#include "kits/ads/BannerView.h"
#include "kits/ads/ConsentService.h"
#include "kits/ads/InterstitialAd.h"
#include "kits/ads/RewardedAd.h"
#include "kits/ads/RewardedInterstitialAd.h"

namespace rw::ads {

template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const std::optional<AdError>& error)>;

class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
public:
    // One request as the network saw it (tests, the headless driver).
    struct RequestRecord {
        AdFormat format;
        std::string unitId;
        MaxAdContentRating maxAdContentRating;
        bool nonPersonalized = false;  // the request carried kNonPersonalizedExtra = "1"
    };

    static std::shared_ptr<AdNetwork> Create(AdFill fill);
    // The network the game uses. Until the app installs one it is a network that never fills.
    static std::shared_ptr<AdNetwork> Shared();
    static void InstallShared(std::shared_ptr<AdNetwork> network);
    ~AdNetwork();

    // Reports every adapter of the fill, after the fill's initialisation delay.
    void Initialize(std::function<void(const InitializationStatus&)> done);
    void SetRequestConfiguration(const RequestConfiguration& configuration);
    RequestConfiguration requestConfiguration() const;

    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position);
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback<InterstitialAd> done);
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> done);
    void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadCallback<RewardedInterstitialAd> done);
    void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> done);

    ConsentService& consent() { return consent_; }

    // The device screen's width in dp (>= 1), which adaptive banners span. Set by the app.
    void SetScreenWidthDp(int dp) { screenWidthDp_.store(dp < 1 ? 1 : dp); }
    int screenWidthDp() const { return screenWidthDp_.load(); }
    void SetScreenHeightDp(int dp) { screenHeightDp_.store(dp < 1 ? 1 : dp); }
    int screenHeightDp() const { return screenHeightDp_.load(); }

    // Installed by the app: the game's pause listener, as for an app losing and regaining focus.
    // Set it before the first show.
    void SetFocusHook(std::function<void(bool hasFocus)> hook);
    // Asked on the caller's thread at each load: with no connection a load fails as a real
    // network's would. Unset: always online.
    void SetOnlineCheck(std::function<bool()> online) { onlineCheck_ = std::move(online); }

    // A copy of what the renderer draws now. Any thread.
    FullScreenLayer layer() const;
    // The player pressed the layer's close button. Returns false when no close button is up.
    bool PressClose();

    std::vector<RequestRecord> requests() const;
    int showsStarted() const;
    bool isNetworkThread() const { return worker_.IsCurrentThread(); }
    // Answers nothing more from here on: the answer being given finishes, the rest are dropped.
    // For the app's shutdown, before the objects the answers reach go away. Not from the network's thread.
    void Shutdown() { worker_.Stop(); }
    // Blocks until every answer already due has been given (tests).
    void WaitIdle() { worker_.WaitIdle(); }
    const AdFill& fill() const { return fill_; }

private:
    friend class BannerView;
    friend class FullScreenAd;
    friend class ConsentService;
    struct Show;

    explicit AdNetwork(AdFill fill);
    // Empty when the unit may be served for `format`; otherwise the load error.
    std::optional<AdError> CheckUnit(AdFormat format, const std::string& unitId) const;
    void Record(AdFormat format, const std::string& unitId, const AdRequest& request);
    template <class Ad>
    void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback<Ad> done);
    void LoadBanner(const std::shared_ptr<BannerView>& banner, const AdRequest& request);
    void StartShow(const std::shared_ptr<FullScreenAd>& ad, FullScreenEvents events, RewardHandler onReward);
    void GrantReward(const std::shared_ptr<Show>& show);
    void EndShow(const std::shared_ptr<Show>& show, bool byPlayer);
    void Post(std::function<void()> task, double delaySeconds) { worker_.Post(std::move(task), delaySeconds); }

    std::function<bool()> onlineCheck_;  // set before the first load; read on the caller's thread
    const AdFill fill_;
    ConsentService consent_;
    mutable std::mutex mutex_;  // guards the fields below; never held while a listener runs
    RequestConfiguration configuration_;
    std::vector<RequestRecord> requests_;
    std::shared_ptr<Show> current_;  // the full-screen ad on screen, if any
    int showsStarted_ = 0;
    std::function<void(bool)> focusHook_;
    std::atomic<int> screenWidthDp_{1280};
    std::atomic<int> screenHeightDp_{720};
    WorkerThread worker_;  // last: joined before the fields its tasks use go away
};

}  // namespace rw::ads
