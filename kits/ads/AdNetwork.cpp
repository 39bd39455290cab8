/*
 * Plays the part of an ad network on the device: loads and shows are answered from an AdFill,
 * through tasks queued with Post and the fill's delays. A load checks the unit at once but reports
 * the outcome later. A full-screen show runs from StartShow through the countdown to GrantReward
 * and EndShow, and PressClose can end it sooner once the countdown is over. The mutex guards the
 * configuration, the request log, the focus hook and current_, the one full-screen ad on screen.
 */
#include "kits/ads/AdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ServiceClock.h"

namespace rw::ads {

// One full-screen ad on screen. `ended` and `rewarded` are guarded by the network's mutex.
struct AdNetwork::Show {
    std::shared_ptr<FullScreenAd> ad;
    FullScreenEvents events;
    RewardHandler onReward;
    double countdownEnds = 0;  // ServiceClock seconds, the clock the network's answers are timed by
    // Set by the first GrantReward that goes through, so the timed route and a close press cannot
    // both pay.
    bool rewarded = false;
    bool ended = false;
    bool earned = false;  // the countdown ended: a reward reported after the close still counts
};

namespace {

// No value means the id is not one of the test ids known here; CheckUnit then accepts it for
// whatever format was asked.
std::optional<AdFormat> TestUnitFormat(const std::string& unitId) {
    if (unitId == testunits::kBanner) return AdFormat::Banner;
    if (unitId == testunits::kInterstitial) return AdFormat::Interstitial;
    if (unitId == testunits::kAppOpen) return AdFormat::AppOpen;
    return std::nullopt;
}

bool HasReward(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

std::shared_ptr<AdNetwork>& SharedSlot() {
    static std::shared_ptr<AdNetwork> network;
    return network;
}

}  // namespace

AdNetwork::AdNetwork(AdFill fill) : fill_(std::move(fill)), consent_(*this), worker_("ad network") {}

AdNetwork::~AdNetwork() = default;

// The network must be owned by a shared_ptr, because banners and full-screen ads are given
// weak_from_this(), which would be empty otherwise.
std::shared_ptr<AdNetwork> AdNetwork::Create(AdFill fill) {
    return std::shared_ptr<AdNetwork>(new AdNetwork(std::move(fill)));
}

// The fallback stays in the slot, so the warning is not repeated until the slot is emptied again.
// Its default AdFill has fill false for each format.
std::shared_ptr<AdNetwork> AdNetwork::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        Log::Warning("Ads: no ad network installed; using one that never fills");
        slot = Create(AdFill{});
    }
    return slot;
}

// A null pointer empties the slot, and the next Shared() creates the fallback. Code still holding
// the previous network keeps it alive.
void AdNetwork::InstallShared(std::shared_ptr<AdNetwork> network) { SharedSlot() = std::move(network); }

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> done) {
    Post(
        [this, done = std::move(done)] {
            InitializationStatus status;
            for (const auto& [name, state] : fill_.adapters)
                status[name] = AdapterStatus{state, state == AdapterState::Ready ? "Ready" : "Not ready"};
            if (done) done(status);
        },
        fill_.initDelaySeconds);
}

void AdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(mutex_);
    configuration_ = configuration;
}

RequestConfiguration AdNetwork::requestConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

// No value means the unit is accepted. The connection is tested first, so an offline device
// reports the network error even for an empty id; without an onlineCheck_ the device counts as
// online.
std::optional<AdError> AdNetwork::CheckUnit(AdFormat format, const std::string& unitId) const {
    if (onlineCheck_ && !onlineCheck_()) return AdError{"Network error: no internet connection."};
    if (unitId.empty()) return AdError{"Ad unit id is empty."};
    auto testFormat = TestUnitFormat(unitId);
    if (!testFormat) return std::nullopt;
    if (!fill_.testMode) return AdError{"Test ad unit " + unitId + " is accepted in test mode only."};
    if (*testFormat != format)
        return AdError{"Ad unit " + unitId + " is a " + FormatName(*testFormat) + " unit, not a " + FormatName(format) +
                       " unit."};
    return std::nullopt;
}

// Runs before CheckUnit in both load paths, so refused requests are logged too. The content rating
// is copied as it stands now; a later SetRequestConfiguration does not alter earlier records.
void AdNetwork::Record(AdFormat format, const std::string& unitId, const AdRequest& request) {
    auto npa = request.extras.find(kNonPersonalizedExtra);
    bool nonPersonalized = npa != request.extras.end() && npa->second == "1";
    std::lock_guard lock(mutex_);
    requests_.push_back({format, unitId, configuration_.maxAdContentRating, nonPersonalized});
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(weak_from_this(), unitId, size, position);
}

// The first failure wins: unit check, then the fill's error, then no fill. The outcome is fixed
// now but reported after the load delay. The handlers are copied here as well, so one set on the
// banner after this call misses this load.
void AdNetwork::LoadBanner(const std::shared_ptr<BannerView>& banner, const AdRequest& request) {
    Record(AdFormat::Banner, banner->unitId(), request);
    auto error = CheckUnit(AdFormat::Banner, banner->unitId());
    const FormatFill& f = fill_.banner;
    if (!error && !f.error.empty()) error = AdError{f.error};
    if (!error && !f.fill) error = AdError{"No fill."};
    Post(
        [banner, events = banner->events, error, &f] {
            // The banner can be destroyed during the delay; the task still holds the object but
            // must stay silent.
            if (banner->isDestroyed()) return;
            if (error) {
                if (events.loadFailed) events.loadFailed(*error);
                return;
            }
            // Set before the loaded handler runs, so the handler already finds the banner loaded.
            banner->loaded_.store(true);
            if (events.loaded) events.loaded();
            if (banner->isVisible()) {
                if (events.impression) events.impression();
                if (f.paid && events.paid) events.paid(*f.paid);
            }
        },
        f.loadDelaySeconds);
}

// Shared path of the four full-screen formats. Unlike a banner, a load without fill is no error
// here: the callback gets a null ad and no error, so it must test the ad itself.
template <class Ad>
void AdNetwork::LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                               LoadCallback<Ad> done) {
    Record(format, unitId, request);
    auto error = CheckUnit(format, unitId);
    const FormatFill& f = fill_.For(format);
    if (!error && !f.error.empty()) error = AdError{f.error};
    Post(
        [this, unitId, error, fill = f.fill, done = std::move(done)] {
            if (!done) return;
            if (error) return done(nullptr, error);
            if (!fill) return done(nullptr, std::nullopt);
            done(std::make_shared<Ad>(weak_from_this(), unitId), std::nullopt);
        },
        f.loadDelaySeconds);
}

void AdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                 LoadCallback<InterstitialAd> done) {
    LoadFullScreen<InterstitialAd>(AdFormat::Interstitial, unitId, request, std::move(done));
}

void AdNetwork::LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> done) {
    LoadFullScreen<RewardedAd>(AdFormat::Rewarded, unitId, request, std::move(done));
}

void AdNetwork::LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                         LoadCallback<RewardedInterstitialAd> done) {
    LoadFullScreen<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, unitId, request, std::move(done));
}

void AdNetwork::LoadAppOpen(const std::string& unitId, ScreenOrientation, const AdRequest& request,
                            LoadCallback<AppOpenAd> done) {
    LoadFullScreen<AppOpenAd>(AdFormat::AppOpen, unitId, request, std::move(done));
}

void AdNetwork::SetFocusHook(std::function<void(bool)> hook) {
    std::lock_guard lock(mutex_);
    focusHook_ = std::move(hook);
}

// Showing spends the ad: shown_ is set before the queued task can still fail on showError or on
// another ad being on screen, and neither failure resets it. Events come from queued tasks, not
// from inside this call.
void AdNetwork::StartShow(const std::shared_ptr<FullScreenAd>& ad, FullScreenEvents events, RewardHandler onReward) {
    if (!ad->CanShowAd()) {
        Post(
            [events] {
                if (events.failedToShow) events.failedToShow(AdError{"The ad has already been shown or destroyed."});
            },
            0);
        return;
    }
    ad->shown_.store(true);  // at once, so a second Show in the same frame is refused
    auto show = std::make_shared<Show>();
    show->ad = ad;
    show->events = std::move(events);
    show->onReward = std::move(onReward);
    Post(
        [this, show] {
            const FormatFill& f = fill_.For(show->ad->format());
            const auto& ev = show->events;
            if (!f.showError.empty()) {
                if (ev.failedToShow) ev.failedToShow(AdError{f.showError});
                return;
            }
            std::function<void(bool)> hook;
            {
                std::lock_guard lock(mutex_);
                if (current_) {
                    if (ev.failedToShow) ev.failedToShow(AdError{"Another full-screen ad is on screen."});
                    return;
                }
                current_ = show;
                ++showsStarted_;
                // Written under the lock because layer() and PressClose read it from current_.
                show->countdownEnds = ServiceClock::now() + f.showSeconds;
                // Copied so that it can be called after the lock is released; a hook that calls
                // back into the network would otherwise block on the mutex.
                hook = focusHook_;
            }
            if (hook) hook(false);
            if (ev.opened) ev.opened();
            if (ev.impression) ev.impression();
            if (f.paid && ev.paid) ev.paid(*f.paid);
            // An early close skips GrantReward: with showSeconds 5 the ad closes at 2.5 s unpaid.
            // Formats without a reward ignore the flag and run the full countdown.
            if (f.closesEarly && HasReward(show->ad->format())) {
                Post([this, show] { EndShow(show, false); }, f.showSeconds / 2);
                return;
            }
            // With showSeconds 5 and closeDelaySeconds 1, the reward normally comes at 5 s and the
            // close at 6 s. With rewardAfterClose both come at 6 s, the close first. If the player
            // closes in between, the calls still queued find the show ended and rewarded and do
            // nothing.
            Post(
                [this, show, closeDelay = f.closeDelaySeconds, late = f.rewardAfterClose] {
                    if (late) {
                        show->earned = true;
                        Post(
                            [this, show] {
                                EndShow(show, false);
                                GrantReward(show);
                            },
                            closeDelay);
                        return;
                    }
                    GrantReward(show);
                    Post([this, show] { EndShow(show, false); }, closeDelay);
                },
                f.showSeconds);
        },
        0);
}

// Pays at most once per show. After the close it pays only when earned is set, which is how the
// late reward gets through. The handler runs outside the lock so that it may call the network.
void AdNetwork::GrantReward(const std::shared_ptr<Show>& show) {
    RewardHandler reward;
    {
        std::lock_guard lock(mutex_);
        if ((show->ended && !show->earned) || show->rewarded) return;
        show->rewarded = true;
        if (HasReward(show->ad->format())) reward = show->onReward;
    }
    if (reward) reward(Reward{"coins", 1});
}

// The timer and the player's press can both arrive here; the first one ends the show and later
// calls return.
void AdNetwork::EndShow(const std::shared_ptr<Show>& show, bool byPlayer) {
    std::function<void(bool)> hook;
    {
        std::lock_guard lock(mutex_);
        if (show->ended) return;
        show->ended = true;
        // Cleared before the closed handler runs, so a show started from that handler does not
        // find this ad still on screen.
        if (current_ == show) current_.reset();
        hook = focusHook_;
    }
    if (byPlayer) Log::Info(std::string("Ads: the player closed the ") + FormatName(show->ad->format()) + " ad");
    if (show->events.closed) show->events.closed();
    if (hook) hook(true);
}

// A snapshot for drawing; with no ad on screen it keeps its defaults. Two seconds into a
// five-second countdown it holds secondsLeft 3, showSeconds 5 and no close button.
FullScreenLayer AdNetwork::layer() const {
    std::lock_guard lock(mutex_);
    FullScreenLayer l;
    if (!current_) return l;
    const double now = ServiceClock::now();
    l.visible = true;
    l.format = current_->ad->format();
    l.title = fill_.For(l.format).title;
    l.unitId = current_->ad->unitId();
    l.secondsLeft = std::max(0.0, current_->countdownEnds - now);
    // Keeps the total from falling below the time left, even by rounding, so the share remaining
    // never exceeds one.
    l.showSeconds = std::max(l.secondsLeft, fill_.For(l.format).showSeconds);
    l.closeButton = now >= current_->countdownEnds;
    return l;
}

// True means the close is queued, not done. A second press before the task runs is accepted too,
// and its task then changes nothing.
bool AdNetwork::PressClose() {
    std::shared_ptr<Show> show;
    {
        std::lock_guard lock(mutex_);
        if (!current_ || ServiceClock::now() < current_->countdownEnds) return false;
        show = current_;
    }
    // The reward is granted when the countdown ends; a press can only close, never skip it.
    Post(
        [this, show] {
            // Comes before EndShow because the press may overtake the timed grant, and a show that
            // has ended without earned set pays nothing.
            GrantReward(show);
            EndShow(show, true);
        },
        0);
    return true;
}

std::vector<AdNetwork::RequestRecord> AdNetwork::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Counts shows that took the screen; those refused or failed before that are left out.
int AdNetwork::showsStarted() const {
    std::lock_guard lock(mutex_);
    return showsStarted_;
}

}  // namespace rw::ads
