/*
 * Loads, shows and replaces banner, interstitial, rewarded and app-open ads. init_Ads starts the
 * network and schedules LoadAllAds, which requests all four. Full-screen load answers arrive on
 * the network's thread, where storeWhenLoaded logs them and passes the ad through OnMain to a
 * Store method, so that thread never writes the ad slots. Closing an interstitial or rewarded ad
 * leads to a new load by the same route. A cover panel goes up before these ads and comes down on
 * resume or after a timeout, while appOpenAdCounter stops the resume after one from opening an
 * app-open ad.
 */
#include "game/services/AdsManagerCustom.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/MainThreadQueue.h"

namespace rw {

namespace {

// USD with 5000 micros ends the line in " (currency: USD, value: 5000".
std::string PaidLine(const char* what, const ads::AdValue& v) {
    // The format the designers wrote, unclosed parenthesis included: log readers match on it.
    return std::string(what) + " (currency: " + v.currencyCode + ", value: " + std::to_string(v.valueMicros);
}

// What PrintStatus does, for handlers on the network's thread: they must not touch the component.
void Say(const std::string& message) { Log::Trace(message); }

// Full-screen handlers shared by the three formats: log only, on the network's thread.
ads::FullScreenEvents LoggingEvents(const char* format, const char* opened, const char* closed) {
    // Each handler captures its own string copy, because the handlers run long after this call has
    // returned.
    std::string f = format;
    ads::FullScreenEvents e;
    e.opened = [opened = std::string(opened)] { Say(opened); };
    e.closed = [closed = std::string(closed)] { Say(closed); };
    e.impression = [f] { Say(f + " ad recorded an impression."); };
    e.clicked = [f] { Say(f + " ad recorded a click."); };
    e.failedToShow = [f](const ads::AdError& err) { Say(f + " ad failed to show with error: " + err.message); };
    e.paid = [f](const ads::AdValue& v) { Say(PaidLine((f + " ad received a paid event.").c_str(), v)); };
    return e;
}

}  // namespace

// Builds the answer to a load. An error or a null ad is logged and ends there, with no retry; for
// interstitial and rewarded ads the next show request that finds nothing ready loads again. On
// success the store method runs on the main thread, and the job's shared_ptr keeps the ad alive
// until then.
template <class Ad>
ads::LoadCallback<Ad> AdsManagerCustom::storeWhenLoaded(const std::string& format, const std::string& loaded,
                                                        void (AdsManagerCustom::*store)(std::shared_ptr<Ad>)) {
    return [self = Handle<AdsManagerCustom>(this), format, loaded, store](std::shared_ptr<Ad> ad,
                                                                          const std::optional<ads::AdError>& error) {
        if (error) return Say(format + " ad failed to load with error: " + error->message);
        if (!ad) return Say(format + " ad failed to load.");
        Say(loaded);
        OnMain(self, [ad, store](AdsManagerCustom& m) { (m.*store)(ad); });
    };
}

// Wraps the closed handler already on the ad, so the slot must be filled and its events set before
// this is called. The slot is a member pointer, not an ad: the job looks at whatever the slot
// holds when it runs and skips the load if a newer ad there can already be shown.
template <class Ad>
void AdsManagerCustom::reloadWhenClosed(std::shared_ptr<Ad> AdsManagerCustom::*slot, void (AdsManagerCustom::*load)()) {
    auto log = (this->*slot)->events.closed;
    (this->*slot)->events.closed = [self = Handle<AdsManagerCustom>(this), log, slot, load] {
        log();
        OnMain(self, [slot, load](AdsManagerCustom& m) {
            if (!(m.*slot) || !(m.*slot)->CanShowAd()) (m.*load)();
        });
    };
}

// --- creation --------------------------------------------------------------------------------------

void AdsManagerCustom::Awake() {
    // The first manager stays for the whole process. A later one marks itself and asks for its own
    // destruction; Start tests the mark so that a duplicate does no setup.
    if (instance) {
        duplicate_ = true;
        GameObject::Destroy(gameObject());
        return;
    }
    instance = Handle<AdsManagerCustom>(this);
    GameObject::DontDestroyOnLoad(gameObject());
    // A network or checker set before Awake is kept; the shared ones only fill the gaps.
    if (!network_) network_ = ads::AdNetwork::Shared();
    if (!checker_) checker_ = &ReachabilityChecker::Shared();
}

void AdsManagerCustom::Start() {
    if (duplicate_) return;
    assert(AdloadingPanel && "AdsManagerCustom: AdloadingPanel must be set");
    adaptiveSize = ads::AdSize::LandscapeAnchoredAdaptive(network_->screenWidthDp(), network_->screenHeightDp());
}

void AdsManagerCustom::Update() {
    if (!appPaused_ && AdloadingPanel && AdloadingPanel->activeSelf()) {
        // Unscaled time keeps the timeout running while the game's time scale is zero. Time spent
        // with the app paused is not counted, so a long ad does not use up the limit.
        coverShownFor_ += Time::unscaledDeltaTime();
        if (coverShownFor_ >= kCoverTimeoutSeconds) SetCover(false);
    }
}

// The way from the network's thread back to the component. The handle is tested when the job runs,
// not when it is queued, so a manager destroyed in between is skipped.
void AdsManagerCustom::OnMain(Handle<AdsManagerCustom> self, std::function<void(AdsManagerCustom&)> job) {
    MainThreadQueue* queue = MainThreadQueue::wkr.load();
    if (!queue) {
        Log::Warning("Ads: no main-thread job queue; an ad answer was dropped");
        return;
    }
    // The handle was made on the main thread and is only read inside the job, back on it.
    queue->AddJob([self = std::move(self), job = std::move(job)] {
        if (self) job(*self);
    });
}

void AdsManagerCustom::PrintStatus(const std::string& message) const { Log::Trace(message); }

// --- initialisation --------------------------------------------------------------------------------

ads::AdRequest AdsManagerCustom::CreateAdRequest() const {
    ads::AdRequest request;
    // Without a network the player's answer is unknown, which counts the same as a refusal: the
    // request is marked non-personalised.
    if (!network_ || !network_->consent().personalizedAds()) request.extras[ads::kNonPersonalizedExtra] = "1";
    return request;
}

void AdsManagerCustom::init_Ads() {
    if (!network_) return;  // shutting down: the manager asks for nothing more
    network_->Initialize([self = Handle<AdsManagerCustom>(this)](const ads::InitializationStatus& status) {
        // One usable adapter is enough: with two not ready and one ready, isadInit still becomes
        // true. It is set through OnMain because this callback must not write members itself.
        bool anyReady = false;
        for (const auto& [name, adapter] : status) {
            if (adapter.state == ads::AdapterState::NotReady) {
                Say("Adapter: " + name + " not ready.");
            } else {
                anyReady = true;
                Say("Adapter: " + name + " is initialized.");
            }
        }
        if (anyReady) OnMain(self, [](AdsManagerCustom& m) { m.isadInit = true; });
    });
    if (isChildDirected) network_->SetRequestConfiguration({ads::MaxAdContentRating::G});
    // A banner a scene asked for while the player had not answered yet goes out now, with the answer.
    if (bannerWanted_ && consentAllowsAds()) RequestBanner();
    if (rectWanted_ && consentAllowsAds()) RequestRect_Banner(ads::AdPosition::BottomLeft);
    bannerWanted_ = rectWanted_ = false;
    Schedule("LoadAllAds", kLoadAllAdsDelay, [this] { LoadAllAds(); });
}

void AdsManagerCustom::LoadAllAds() {
    RequestBanner();
    LoadAdmobInterstitial();
    LoadAdmobRewardedVideo();
    RequestAndLoadAppOpenAd();
}

// --- banners ---------------------------------------------------------------------------------------

void AdsManagerCustom::RequestBanner() {
    // The old view is torn down before the network check, so a call made without a network still
    // releases it and leaves the slot empty.
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    if (!network_) return;
    // A scene can ask for a banner before Start has worked out the size; a width of 0 marks that
    // case.
    if (adaptiveSize.width == 0)
        adaptiveSize = ads::AdSize::LandscapeAnchoredAdaptive(network_->screenWidthDp(), network_->screenHeightDp());
    bannerView = network_->CreateBanner(UnitOr(ads::testunits::kBanner, bannerId), adaptiveSize, adPosition);
    ads::BannerEvents& e = bannerView->events;
    // These handlers capture nothing, so they stay valid even after the manager is gone.
    e.loaded = [] { Say("Banner ad loaded."); };
    e.loadFailed = [](const ads::AdError& err) { Say("Banner ad failed to load with error: " + err.message); };
    e.impression = [] { Say("Banner ad recorded an impression."); };
    e.clicked = [] { Say("Banner ad recorded a click."); };
    e.opened = [] { Say("Banner ad opening."); };
    e.closed = [] { Say("Banner ad closed."); };
    e.paid = [](const ads::AdValue& v) { Say(PaidLine("Banner ad received a paid event.", v)); };
    bannerView->LoadAd(CreateAdRequest());
}

bool AdsManagerCustom::consentAllowsAds() const { return network_ && network_->consent().CanRequestAds(); }

// Scenes show the banner from their first frame, which on a first run is before the player has
// answered the consent form: the request waits for the answer rather than going out without it.
void AdsManagerCustom::ShowBanner() {
    if (bannerView) bannerView->Show();
    else if (consentAllowsAds())
        RequestBanner();
    else
        bannerWanted_ = true;
}

void AdsManagerCustom::HideBanner() {
    // Withdraws a request still waiting for consent; otherwise init_Ads would bring up a banner
    // the scene has since hidden.
    bannerWanted_ = false;
    if (bannerView) bannerView->Hide();
}

void AdsManagerCustom::RequestRect_Banner(ads::AdPosition position) {
    if (Rect_Banner) Rect_Banner->Destroy();
    Rect_Banner.reset();
    if (!network_) return;
    Rect_Banner = network_->CreateBanner(UnitOr(ads::testunits::kBanner, RectangleBannerId),
                                         ads::AdSize::MediumRectangle(), position);
    Rect_Banner->LoadAd(CreateAdRequest());
}

void AdsManagerCustom::ShowRectBanner() {
    if (Rect_Banner) Rect_Banner->Show();
    else if (consentAllowsAds())
        RequestRect_Banner(ads::AdPosition::BottomLeft);
    else
        rectWanted_ = true;
}

void AdsManagerCustom::HideRectBanner() {
    rectWanted_ = false;
    if (Rect_Banner) Rect_Banner->Hide();
}

// --- interstitial ----------------------------------------------------------------------------------

void AdsManagerCustom::LoadAdmobInterstitial() {
    // The slot stays empty from here until StoreInterstitial runs, so a show request in between
    // finds no ad and starts another load.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    CreateAndLoadInterstitialAd(UnitOr(ads::testunits::kInterstitial, interId));
}

void AdsManagerCustom::CreateAndLoadInterstitialAd(const std::string& adUnitId) {
    if (!network_) return;
    network_->LoadInterstitial(
        adUnitId, CreateAdRequest(),
        storeWhenLoaded("Interstitial", "Interstitial ad loaded.", &AdsManagerCustom::StoreInterstitial));
}

void AdsManagerCustom::StoreInterstitial(std::shared_ptr<ads::InterstitialAd> ad) {
    // Two loads can overlap, and the later answer then finds the slot taken. The older ad is
    // destroyed, unless both pointers name the same ad.
    if (interstitial && interstitial != ad) interstitial->Destroy();  // a load always replaces
    interstitial = std::move(ad);
    // Assigning events replaces every handler, so it has to come before reloadWhenClosed; in the
    // other order the reload would be lost.
    interstitial->events = LoggingEvents("Interstitial", "Interstitial ad opening.", "Interstitial ad closed.");
    reloadWhenClosed(&AdsManagerCustom::interstitial, &AdsManagerCustom::LoadAdmobInterstitial);
}

void AdsManagerCustom::ShowAdmobInterstitial() {
    if (!CheckInternetAvailable()) return;
    // With no ad ready this call shows nothing and only starts a load; it does not wait and show
    // the ad once it arrives.
    if (!interstitial || !interstitial->CanShowAd()) {
        LoadAdmobInterstitial();
        return;
    }
    // Set before Show so that the resume following this ad is recognised: OnApplicationPause then
    // resets the counter to 0 instead of opening an app-open ad on top.
    appOpenAdCounter = 1;
    ShowCover();
    interstitial->Show();
}

// --- rewarded --------------------------------------------------------------------------------------

void AdsManagerCustom::LoadAdmobRewardedVideo() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    if (!network_) return;
    network_->LoadRewarded(rewardedId, CreateAdRequest(),
                           storeWhenLoaded("Rewarded", "Rewarded ad loaded.", &AdsManagerCustom::StoreRewarded));
}

void AdsManagerCustom::StoreRewarded(std::shared_ptr<ads::RewardedAd> ad) {
    if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
    rewardedAd = std::move(ad);
    rewardedAd->events = LoggingEvents("Rewarded", "Rewarded ad opening.", "Rewarded ad closed.");
    reloadWhenClosed(&AdsManagerCustom::rewardedAd, &AdsManagerCustom::LoadAdmobRewardedVideo);
}

bool AdsManagerCustom::isAdmobRewardedVideoAvailable() const { return rewardedAd && rewardedAd->CanShowAd(); }

// The action is run by a reward only. Offline, or with no ad ready, the call returns without
// running or keeping it, and the player has to ask again.
void AdsManagerCustom::ShowRewardedAdmobPriority(std::function<void()> action) {
    if (!CheckInternetAvailable()) return;
    if (isAdmobRewardedVideoAvailable()) showAdmobRewardedVideo(std::move(action));
    else
        LoadAdmobRewardedVideo();
}

void AdsManagerCustom::showAdmobRewardedVideo(std::function<void()> action) {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        LoadAdmobRewardedVideo();
        return;
    }
    appOpenAdCounter = 1;
    ShowCover();
    successCallBack = action;
    // Numbers each show so that a late reward job clears only its own callback: if show 1's job
    // runs after show 2 has begun, 1 != 2 and the newer successCallBack stays.
    const uint64_t show = ++rewardShow_;
    // The reward arrives on the network's thread. It runs this show's own copy of the action and
    // never reads successCallBack, which only the main thread touches.
    rewardedAd->Show([self = Handle<AdsManagerCustom>(this), action = std::move(action), show](const ads::Reward&) {
        if (action) action();
        OnMain(self, [show](AdsManagerCustom& m) {
            if (m.rewardShow_ == show) m.successCallBack = nullptr;
        });
    });
}

void AdsManagerCustom::ShowAdmobRewardedInterstital(ads::RewardHandler handler) {
    if (rewardedInterstitialAd) rewardedInterstitialAd->Show(std::move(handler));
}

// --- app open --------------------------------------------------------------------------------------

bool AdsManagerCustom::IsAppOpenAdAvailable() const { return openAdd && openAdd->CanShowAd(); }

void AdsManagerCustom::RequestAndLoadAppOpenAd() {
    PrintStatus("Requesting App Open ad.");
    std::string unit = UnitOr(ads::testunits::kAppOpen, appOpenId);
    // Releases the previous ad even when there is no network to load the next one from.
    if (openAdd) DestroyAppOpenAd();
    if (!network_) return;
    network_->LoadAppOpen(unit, ads::ScreenOrientation::LandscapeLeft, CreateAdRequest(),
                          storeWhenLoaded("App open", "App Open ad loaded. Please background the app and return.",
                                          &AdsManagerCustom::StoreAppOpen));
}

void AdsManagerCustom::StoreAppOpen(std::shared_ptr<ads::AppOpenAd> ad) {
    if (openAdd && openAdd != ad) openAdd->Destroy();
    openAdd = std::move(ad);
    openAdd->events = LoggingEvents("App open", "App open ad opened.", "App open ad closed.");
}

void AdsManagerCustom::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable()) openAdd->Show();
}

void AdsManagerCustom::DestroyAppOpenAd() {
    if (openAdd) openAdd->Destroy();
    openAdd.reset();
}

// --- pause and resume ------------------------------------------------------------------------------

void AdsManagerCustom::OnApplicationPause(bool pauseStatus) {
    appPaused_ = pauseStatus;
    // Hiding does not touch the wanted flags or isMRectActive, so the resume below can tell which
    // banners to bring back.
    if (pauseStatus) {
        if (isadInit && bannerView) bannerView->Hide();
        if (isMRectActive && Rect_Banner) Rect_Banner->Hide();
        return;
    }
    if (!isadInit) {
        if (isMRectActive && Rect_Banner) Rect_Banner->Hide();
        return;
    }
    if (!CheckInternetAvailable()) return;
    if (isMRectActive) ShowRectBanner();
    ShowBanner();
    // Takes down the cover left by the ad just closed. It has to come before the app-open branch,
    // which may put the cover up again for its own ad with a fresh timeout.
    SetCover(false);
    if (appOpenAdCounter == 0) {
        // A return with no ad ready shows the game at once, not a cover over it.
        if (IsAppOpenAdAvailable()) ShowCover();
        ShowAppOpenAd();
    } else {
        // Uses up the mark: after an interstitial the first resume that gets here only resets it,
        // and the next one may show an app-open ad.
        appOpenAdCounter = 0;
    }
}

bool AdsManagerCustom::CheckInternetAvailable() {
    checker_->Refresh(false);
    return checker_->isInternetAvailable();
}

// --- cover -----------------------------------------------------------------------------------------

void AdsManagerCustom::ShowCover() { SetCover(true); }

void AdsManagerCustom::SetCover(bool shown) {
    // Restarted on every change, so each showing of the cover gets the full timeout whatever time
    // the last one used.
    coverShownFor_ = 0;
    if (AdloadingPanel) AdloadingPanel->SetActive(shown);
}

// --- hooks for the app and the driver -------------------------------------------------------------

std::function<void(bool)> AdsManagerCustom::FocusHook() {
    // Losing focus counts as a pause and regaining it as a resume. The hook captures no manager:
    // the job looks up instance on the main thread, so the hook can outlive any one manager.
    // Without a queue the event is dropped.
    return [](bool hasFocus) {
        if (MainThreadQueue* queue = MainThreadQueue::wkr.load())
            queue->AddJob([hasFocus] {
                if (instance) instance->OnApplicationPause(!hasFocus);
            });
    };
}

// One line of space-separated name=value pairs with flags as 0 or 1, such as "ads init=1 banner=1
// rect=0". Full-screen ads count as 1 only while they can be shown, not merely when the slot is
// filled.
std::string AdsManagerCustom::StateLine() {
    AdsManagerCustom* m = instance.get();
    if (!m) return "ads none";
    auto b = [](bool v) { return v ? "1" : "0"; };
    return std::string("ads init=") + b(m->isadInit) + " banner=" + b(m->bannerView && m->bannerView->isLoaded()) +
           " rect=" + b(m->Rect_Banner && m->Rect_Banner->isLoaded()) +
           " interstitial=" + b(m->interstitial && m->interstitial->CanShowAd()) +
           " rewarded=" + b(m->isAdmobRewardedVideoAvailable()) + " appOpen=" + b(m->IsAppOpenAdAvailable()) +
           " appOpenAdCounter=" + std::to_string(m->appOpenAdCounter) +
           " cover=" + b(m->AdloadingPanel && m->AdloadingPanel->activeSelf());
}

}  // namespace rw
