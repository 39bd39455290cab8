#pragma once
// The one object that owns every ad the game shows, and the game's policy over the ad network:
// when each format loads, shows, hides and reloads; the cover panel during full-screen ads; no
// app-open ad right after one of the game's own full-screen ads; an online check before every
// full-screen ad; test units in test mode. Every other part of the game reaches ads through
// `instance`. Main thread, except where a handler says it runs on the network's thread.
//
// Threads: the network answers on its own thread. Handlers there only log; anything that touches
// this component goes through the main-thread job queue. A reward runs the action captured for
// that show, on the network's thread, so reward actions must only add a job to MainThreadQueue.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/ReachabilityChecker.h"
#include "kits/ads/AdNetwork.h"

namespace rw {

class AdsManagerCustom : public Component {
    RW_COMPONENT(AdsManagerCustom)

public:
    // Scene-editor values and the held ads, in the designers' order.
    std::string bannerId;
    std::string RectangleBannerId;
    std::string interId;
    std::string rewardedId;  // used in test mode too: the network has no rewarded test unit
    std::string appOpenId;
    ads::AdPosition adPosition = ads::AdPosition::Top;
    bool isTestMode = false;
    bool isChildDirected = false;
    std::shared_ptr<ads::BannerView> bannerView;
    std::shared_ptr<ads::BannerView> Rect_Banner;
    std::shared_ptr<ads::InterstitialAd> interstitial;
    std::shared_ptr<ads::RewardedAd> rewardedAd;
    std::shared_ptr<ads::AppOpenAd> openAdd;
    std::shared_ptr<ads::RewardedInterstitialAd> rewardedInterstitialAd;  // never filled here
    Handle<GameObject> AdloadingPanel;                                    // required: the full-screen cover
    bool isadInit = false;
    ads::AdSize adaptiveSize;
    std::function<void()> successCallBack;
    int32_t appOpenAdCounter = 0;
    bool isMRectActive = false;  // set and cleared by the rectangle placements
    // While set the top banner is left out of the drawing (the player looks through a scope or the
    // kill camera); it stays loaded and shown to the network, so its counting and reloads go on.
    bool bannerStepsAside = false;

    static inline Handle<AdsManagerCustom> instance;

    // The cover comes down by itself after this long in front of the game (real seconds, counted
    // only while the game has focus), for covers no full-screen ad follows.
    static constexpr float kCoverTimeoutSeconds = 3.0f;
    // Game seconds from init_Ads to LoadAllAds.
    static constexpr float kLoadAllAdsDelay = 12.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void init_Ads();
    void LoadAllAds();
    // Asks for non-personalised ads unless the consent service says the player allowed personalised ones.
    ads::AdRequest CreateAdRequest() const;

    void RequestBanner();
    // Shows the held banner, or requests one; before the consent service allows ads the request
    // waits for init_Ads (ShowRectBanner likewise).
    void ShowBanner();
    void HideBanner();
    void RequestRect_Banner(ads::AdPosition position);
    void ShowRectBanner();
    void HideRectBanner();

    void LoadAdmobInterstitial();
    void CreateAndLoadInterstitialAd(const std::string& adUnitId);
    void ShowAdmobInterstitial();

    void LoadAdmobRewardedVideo();
    bool isAdmobRewardedVideoAvailable() const;
    void ShowRewardedAdmobPriority(std::function<void()> action);
    void showAdmobRewardedVideo(std::function<void()> action);
    void ShowAdmobRewardedInterstital(ads::RewardHandler handler);

    bool IsAppOpenAdAvailable() const;
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();

    // The app went to the background (true) or came back (false); a full-screen ad does both.
    void OnApplicationPause(bool pauseStatus);
    bool CheckInternetAvailable();
    void PrintStatus(const std::string& message) const;

    // The hook the app installs on the network (AdNetwork::SetFocusHook): hands focus changes to the
    // main thread and on to the manager's pause listener.
    static std::function<void(bool hasFocus)> FocusHook();
    // One line for the headless driver: "ads none" before a manager exists, else
    // "ads init=1 banner=1 rect=0 interstitial=1 rewarded=0 appOpen=1 appOpenAdCounter=0 cover=0".
    static std::string StateLine();

    // Seams for tests and start-up: the network and the reachability checker this manager uses.
    // Defaults: AdNetwork::Shared() and ReachabilityChecker::Shared(), taken at Awake.
    void UseNetwork(std::shared_ptr<ads::AdNetwork> network) { network_ = std::move(network); }
    void UseReachability(ReachabilityChecker* checker) { checker_ = checker; }

private:
    std::string UnitOr(const char* testUnit, const std::string& configured) const {
        return isTestMode ? std::string(testUnit) : configured;
    }
    void ShowCover();
    void SetCover(bool shown);
    bool consentAllowsAds() const;
    // Any thread. Runs `job` on the main thread against the manager, if it still exists then.
    static void OnMain(Handle<AdsManagerCustom> self, std::function<void(AdsManagerCustom&)> job);
    void StoreInterstitial(std::shared_ptr<ads::InterstitialAd> ad);
    void StoreRewarded(std::shared_ptr<ads::RewardedAd> ad);
    void StoreAppOpen(std::shared_ptr<ads::AppOpenAd> ad);
    // The load callback of every full-screen format: logs the outcome on the network's thread and
    // hands a loaded ad to `store` on the main thread.
    template <class Ad>
    ads::LoadCallback<Ad> storeWhenLoaded(const std::string& format, const std::string& loaded,
                                          void (AdsManagerCustom::*store)(std::shared_ptr<Ad>));
    // Chains onto `slot`'s close handler: once the ad is spent, `load` fetches the next one.
    template <class Ad>
    void reloadWhenClosed(std::shared_ptr<Ad> AdsManagerCustom::*slot, void (AdsManagerCustom::*load)());

    std::shared_ptr<ads::AdNetwork> network_;
    ReachabilityChecker* checker_ = nullptr;  // not a scene object: the process's checker
    bool duplicate_ = false;
    bool appPaused_ = false;
    bool bannerWanted_ = false, rectWanted_ = false;  // asked for before the consent answer
    float coverShownFor_ = 0;                         // real seconds the cover has been up while the game had focus
    uint64_t rewardShow_ = 0;  // counts rewarded shows, so a late reward clears only its own action
};

}  // namespace rw
