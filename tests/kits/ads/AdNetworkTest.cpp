/*
 * Exercises the ad network against fills written as JSON in the tests: loads, banners, full-screen
 * shows, consent and the parsing of the fill itself. Load and show callbacks arrive on the
 * network's own thread, so a test stores what it needs there, sets an atomic last, and reads the
 * rest only after WaitFor has seen it. Full-screen shows are judged by the ordered event list in
 * ShowLog, and what the player would see by net->layer(). One test drives ServiceClock by hand and
 * expects its results as soon as Advance returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ServiceClock.h"
#include "kits/ads/AdNetwork.h"

using namespace rw::ads;

namespace {

// Waits (real time, bounded) for the network's thread to make `done` true.
template <class Pred>
bool WaitFor(Pred done) {
    // The ten seconds matter only when something fails, since a condition that comes true is
    // noticed at the next poll. steady_clock keeps the limit independent of changes to the system
    // time. `done` is called again and again on the test thread, so it should read only atomics or
    // locked state.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// `formats` is pasted between the braces of the "formats" object, so callers pass bare members
// such as "banner": {...} without outer braces. The two adapters are the ones the initialization
// test expects.
std::string FillText(const std::string& formats, bool testMode = true) {
    return R"({"testMode": )" + std::string(testMode ? "true" : "false") +
           R"(, "adapters": [{"name": "local", "ready": true}, {"name": "mediation", "ready": false}],
           "formats": {)" +
           formats + "}}";
}

// No file is read here; "fill.json" is only the name that Parse puts into its error messages.
std::shared_ptr<AdNetwork> Network(const std::string& formats, bool testMode = true) {
    return AdNetwork::Create(AdFill::Parse(FillText(formats, testMode), "fill.json"));
}

// What one load answered, written on the network's thread and read after it is done.
struct LoadResult {
    // Written last by the callback. The atomic store publishes the plain fields below, which the
    // test may read only after it has seen true.
    std::atomic<bool> done{false};
    bool onNetworkThread = false;
    bool gotAd = false;
    std::string error;  // "" when none
};

// The callback refers to `r`, so the result must outlive the load. It holds the network by
// shared_ptr, which keeps isNetworkThread callable for as long as the callback exists.
template <class Ad>
LoadCallback<Ad> Into(LoadResult& r, const std::shared_ptr<AdNetwork>& net) {
    return [&r, net](std::shared_ptr<Ad> ad, const std::optional<AdError>& error) {
        r.onNetworkThread = net->isNetworkThread();
        r.gotAd = ad != nullptr;
        r.error = error ? error->message : "";
        r.done = true;
    };
}

}  // namespace

// One load and its expected answer. Ordinary unit ids load in either mode, while the ids in
// testunits need test mode and a load of their own format.
struct LoadCase {
    const char* name;
    std::string formats;
    bool testMode;
    std::string unit;
    bool expectAd;
    std::string expectError;
};

class InterstitialLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(InterstitialLoad, AnswersAsTheFillSaysOnTheNetworkThread) {
    const LoadCase& c = GetParam();
    auto net = Network(c.formats, c.testMode);
    LoadResult r;
    net->LoadInterstitial(c.unit, AdRequest{}, Into<InterstitialAd>(r, net));
    ASSERT_TRUE(WaitFor([&] { return r.done.load(); }));
    EXPECT_TRUE(r.onNetworkThread);
    EXPECT_EQ(r.gotAd, c.expectAd);
    EXPECT_EQ(r.error, c.expectError);
}

// An "error" in the fill wins over "fill": true, as the Error row shows. The test unit rows change
// one thing at a time: the right format in test mode loads, the same id outside test mode is
// refused, and a banner id is refused for an interstitial even in test mode. The row names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialLoad,
    testing::Values(
        LoadCase{"Fill", R"("interstitial": {"fill": true})", false, "my-unit", true, ""},
        LoadCase{"NoFill", R"("interstitial": {"fill": false})", false, "my-unit", false, ""},
        LoadCase{"FormatLeftOut", R"("banner": {"fill": true})", false, "my-unit", false, ""},
        LoadCase{"Error", R"("interstitial": {"fill": true, "error": "Network timeout."})", false, "my-unit", false,
                 "Network timeout."},
        LoadCase{"EmptyUnit", R"("interstitial": {"fill": true})", true, "", false, "Ad unit id is empty."},
        LoadCase{"TestUnitInTestMode", R"("interstitial": {"fill": true})", true, testunits::kInterstitial, true, ""},
        LoadCase{"TestUnitOutsideTestMode", R"("interstitial": {"fill": true})", false, testunits::kInterstitial, false,
                 std::string("Test ad unit ") + testunits::kInterstitial + " is accepted in test mode only."},
        LoadCase{"TestUnitOfAnotherFormat", R"("interstitial": {"fill": true})", true, testunits::kBanner, false,
                 std::string("Ad unit ") + testunits::kBanner + " is a banner unit, not a interstitial unit."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdNetwork, InitializeReportsEveryAdapterOnTheNetworkThread) {
    auto net = Network("");
    std::atomic<bool> done{false};
    InitializationStatus status;
    bool onThread = false;
    // `status` and `onThread` are plain variables written on the network's thread, so `done` is
    // set after them and waited for before they are read.
    net->Initialize([&](const InitializationStatus& s) {
        status = s;
        onThread = net->isNetworkThread();
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done.load(); }));
    EXPECT_TRUE(onThread);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status["local"].state, AdapterState::Ready);
    EXPECT_EQ(status["mediation"].state, AdapterState::NotReady);
}

TEST(AdNetwork, RequestsCarryTheConfiguredContentRating) {
    auto net = Network(R"("rewarded": {"fill": true})");
    LoadResult a, b;
    net->LoadRewarded("r1", AdRequest{}, Into<RewardedAd>(a, net));
    // The rating is taken when a request is made: r1 was made before this call and stays
    // Unspecified, while r2 and the banner come after it and carry G.
    net->SetRequestConfiguration({MaxAdContentRating::G});
    net->LoadRewarded("r2", AdRequest{}, Into<RewardedAd>(b, net));
    auto banner = net->CreateBanner("b1", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    banner->LoadAd(AdRequest{});
    // Only the two rewarded loads are waited for; the banner's entry is expected in the list
    // whether or not its own load has been answered.
    ASSERT_TRUE(WaitFor([&] { return a.done.load() && b.done.load(); }));
    auto req = net->requests();
    ASSERT_EQ(req.size(), 3u);
    EXPECT_EQ(req[0].maxAdContentRating, MaxAdContentRating::Unspecified);
    EXPECT_EQ(req[1].maxAdContentRating, MaxAdContentRating::G);
    EXPECT_EQ(req[2].format, AdFormat::Banner);
    EXPECT_EQ(req[2].maxAdContentRating, MaxAdContentRating::G);
}

TEST(AdNetwork, BannerLoadsAndDrawsOnlyWhileShown) {
    auto net = Network(R"("banner": {"fill": true, "paid": {"currency": "EUR", "valueMicros": 2500}})");
    auto banner = net->CreateBanner(testunits::kBanner, AdSize::LandscapeAnchoredAdaptive(1280), AdPosition::Bottom);
    std::atomic<int> loaded{0};
    AdValue paid;
    // The handlers are in place before LoadAd, because the answer comes from another thread and
    // could otherwise arrive before anyone listens.
    banner->events.loaded = [&] { ++loaded; };
    banner->events.paid = [&](const AdValue& v) { paid = v; };
    banner->Hide();
    banner->LoadAd(AdRequest{});
    ASSERT_TRUE(WaitFor([&] { return loaded.load() == 1; }));
    // Lets the network finish whatever follows the loaded event, so that a paid event wrongly sent
    // for a hidden banner would have arrived before the check below.
    net->WaitIdle();
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_FALSE(banner->isOnScreen());
    EXPECT_EQ(paid.currencyCode, "");  // no impression while hidden
    banner->Show();
    EXPECT_TRUE(banner->isOnScreen());
    banner->Destroy();
    EXPECT_FALSE(banner->isOnScreen());
}

TEST(AdNetwork, BannerWithoutFillFailsToLoad) {
    auto net = Network(R"("banner": {"fill": false})");
    auto banner = net->CreateBanner("b", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    std::atomic<bool> failed{false};
    std::string message;
    banner->events.loadFailed = [&](const AdError& e) {
        message = e.message;
        // Set after the message, so the waiting test reads a finished string.
        failed = true;
    };
    banner->LoadAd(AdRequest{});
    ASSERT_TRUE(WaitFor([&] { return failed.load(); }));
    EXPECT_EQ(message, "No fill.");
    EXPECT_FALSE(banner->isLoaded());
}

TEST(AdSize, TheLandscapeBannerIsTheLargestStandardSizeTheWidthHolds) {
    // The width picks the widest of 728, 468 and 320 that fits: 728 just holds its own size, 727
    // drops to 468, and 100 still gets 320x50 because there is nothing smaller.
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(1280), (AdSize{728, 90}));
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(728), (AdSize{728, 90}));
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(727), (AdSize{468, 60}));
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(468), (AdSize{468, 60}));
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(400), (AdSize{320, 50}));
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(100), (AdSize{320, 50}));
    // A short screen (a phone's 393 dp) keeps the banner within 15% of its height.
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(851, 393), (AdSize{320, 50}));
    // 15% of 450 is 67.5, which rules out the 90 high banner although the width would hold it, and
    // allows the one of 60. For a height of 393 the limit is 58.95, so only the 50 high banner is
    // left.
    EXPECT_EQ(AdSize::LandscapeAnchoredAdaptive(1280, 450), (AdSize{468, 60}));
    EXPECT_EQ(AdSize::MediumRectangle(), (AdSize{300, 250}));
}

// --- full-screen shows -------------------------------------------------------------------------

namespace {

// Records the events of one show, in order, with the thread each arrived on.
struct ShowLog {
    // Guards the list and the flag, since the network's thread writes them while the test thread
    // polls.
    std::mutex m;
    std::vector<std::string> events;
    bool allOnNetworkThread = true;
    void Add(const std::string& e, bool onNetworkThread) {
        std::lock_guard lock(m);
        events.push_back(e);
        // Stays false once it is false, so a single event on the wrong thread marks the whole
        // show.
        allOnNetworkThread = allOnNetworkThread && onNetworkThread;
    }
    // Returns a copy, so the caller can search it without holding the lock while more events come
    // in.
    std::vector<std::string> Get() {
        std::lock_guard lock(m);
        return events;
    }
};

// The handlers refer to `log`, which must live for as long as events can arrive, and share
// ownership of the network. The texts they write, such as "paid USD 1500", are what the tests
// compare.
FullScreenEvents Listen(ShowLog& log, const std::shared_ptr<AdNetwork>& net) {
    FullScreenEvents e;
    e.opened = [&log, net] { log.Add("opened", net->isNetworkThread()); };
    e.impression = [&log, net] { log.Add("impression", net->isNetworkThread()); };
    e.closed = [&log, net] { log.Add("closed", net->isNetworkThread()); };
    e.failedToShow = [&log, net](const AdError& err) { log.Add("failed: " + err.message, net->isNetworkThread()); };
    e.paid = [&log, net](const AdValue& v) {
        log.Add("paid " + v.currencyCode + " " + std::to_string(v.valueMicros), net->isNetworkThread());
    };
    return e;
}

// Turns a load with a callback into a blocking call: `load` receives the callback and hands it to
// the network, and the wait lasts until the ad has been stored. The result is null when no ad
// came, so callers assert on it before use.
template <class Ad, class LoadFn>
std::shared_ptr<Ad> LoadOne(LoadFn load) {
    std::shared_ptr<Ad> got;
    std::atomic<bool> done{false};
    load([&](std::shared_ptr<Ad> ad, const std::optional<AdError>&) {
        got = std::move(ad);
        done = true;
    });
    EXPECT_TRUE(WaitFor([&] { return done.load(); }));
    return got;
}

std::shared_ptr<RewardedAd> LoadRewarded(const std::shared_ptr<AdNetwork>& net) {
    return LoadOne<RewardedAd>([&](auto cb) { net->LoadRewarded("r", AdRequest{}, cb); });
}

}  // namespace

struct RewardCase {
    const char* name;
    std::string rewarded;
    int expectRewards;
    // Must agree with the "rewardAfterClose" field in the JSON of the same row; here it only moves
    // "reward" within the expected list.
    bool rewardAfterClose = false;
};

class RewardedShow : public testing::TestWithParam<RewardCase> {};

TEST_P(RewardedShow, RewardsOnlyAWatchedVideoAndTakesFocusForTheShow) {
    auto net = Network(R"("rewarded": )" + GetParam().rewarded);
    ShowLog log;
    // Focus changes go into the same log as the ad's events, so their order relative to opened and
    // closed can be checked.
    net->SetFocusHook([&](bool focus) { log.Add(focus ? "focus" : "blur", net->isNetworkThread()); });
    auto ad = LoadRewarded(net);
    ASSERT_TRUE(ad);
    ad->events = Listen(log, net);
    std::atomic<int> rewards{0};
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show([&](const Reward&) {
        log.Add("reward", net->isNetworkThread());
        ++rewards;
    });
    // The ad is used up as soon as Show has been called, without waiting for the show to run.
    EXPECT_FALSE(ad->CanShowAd());
    // Waits for "focus" and not for "closed", because focus comes back after the close and the
    // list would otherwise be read one entry short.
    ASSERT_TRUE(WaitFor([&] {
        auto e = log.Get();
        return std::find(e.begin(), e.end(), "focus") != e.end();  // the show has ended
    }));
    // A reward that is paid after the close comes even later than "focus", so the network has to
    // run dry before the log is compared.
    net->WaitIdle();
    EXPECT_EQ(rewards.load(), GetParam().expectRewards);
    // A watched video gives blur, opened, impression, paid, reward, closed, focus.
    // RewardAfterClose moves the reward to the very end, and ClosedEarly leaves it out.
    std::vector<std::string> expected = {"blur", "opened", "impression", "paid USD 1500"};
    if (GetParam().expectRewards && !GetParam().rewardAfterClose) expected.push_back("reward");
    expected.insert(expected.end(), {"closed", "focus"});
    if (GetParam().expectRewards && GetParam().rewardAfterClose) expected.push_back("reward");
    EXPECT_EQ(log.Get(), expected);
    EXPECT_TRUE(log.allOnNetworkThread);
    EXPECT_FALSE(net->layer().visible);
}

// With no show time and no close delay the first two ads end without anyone pressing close.
// ClosedEarly has a length of 0.02 s, so that there is an end for it to miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedShow,
    testing::Values(
        RewardCase{
            "Watched",
            R"({"fill": true, "showSeconds": 0, "closeDelaySeconds": 0, "paid": {"currency": "USD", "valueMicros": 1500}})",
            1},
        RewardCase{"RewardAfterClose",
                   R"({"fill": true, "showSeconds": 0, "closeDelaySeconds": 0, "rewardAfterClose": true,
                       "paid": {"currency": "USD", "valueMicros": 1500}})",
                   1, true},
        RewardCase{
            "ClosedEarly",
            R"({"fill": true, "showSeconds": 0.02, "closesEarly": true, "paid": {"currency": "USD", "valueMicros": 1500}})",
            0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdNetwork, AnAdShowsOnceThenFailsToShow) {
    auto net = Network(R"("rewarded": {"fill": true, "showSeconds": 0, "closeDelaySeconds": 0})");
    auto ad = LoadRewarded(net);
    ASSERT_TRUE(ad);
    ShowLog log;
    ad->events = Listen(log, net);
    ad->Show(nullptr);
    ad->Show(nullptr);
    // At least four events are due: opened, impression and closed from the first call and one
    // failure from the second. The failure may land anywhere among them, so the checks count
    // entries and do not compare the order.
    ASSERT_TRUE(WaitFor([&] { return log.Get().size() >= 4; }));
    net->WaitIdle();
    auto e = log.Get();
    EXPECT_EQ(std::count(e.begin(), e.end(), "opened"), 1);
    EXPECT_EQ(std::count(e.begin(), e.end(), "failed: The ad has already been shown or destroyed."), 1);
    EXPECT_EQ(net->showsStarted(), 1);
}

TEST(AdNetwork, ShowErrorFromTheFillReachesFailedToShow) {
    auto net = AdNetwork::Create(
        AdFill::Parse(FillText(R"("interstitial": {"fill": true, "showError": "Activity is gone."})"), "fill.json"));
    auto ad = LoadOne<InterstitialAd>([&](auto cb) { net->LoadInterstitial("i", AdRequest{}, cb); });
    ASSERT_TRUE(ad);
    ShowLog log;
    ad->events = Listen(log, net);
    ad->Show();
    ASSERT_TRUE(WaitFor([&] { return !log.Get().empty(); }));
    // The show error replaces the whole show: no opened or closed event is sent, and the show does
    // not count as started.
    EXPECT_EQ(log.Get(), std::vector<std::string>{"failed: Activity is gone."});
    EXPECT_EQ(net->showsStarted(), 0);
}

TEST(AdNetwork, LayerCountsDownAndOffersCloseOnlyAtTheEnd) {
    // 600 seconds keep the ad from ending during the test, and the limit of 500 below leaves room
    // for a slow machine.
    auto net = Network(R"("interstitial": {"fill": true, "showSeconds": 600, "title": "Lakeside Fishing"})");
    auto ad = LoadOne<InterstitialAd>([&](auto cb) { net->LoadInterstitial("i", AdRequest{}, cb); });
    ASSERT_TRUE(ad);
    ad->Show();
    ASSERT_TRUE(WaitFor([&] { return net->layer().visible; }));
    // Taken once, so the following checks all describe the same moment of the countdown.
    FullScreenLayer l = net->layer();
    EXPECT_EQ(l.title, "Lakeside Fishing");
    EXPECT_EQ(l.unitId, "i");
    EXPECT_GT(l.secondsLeft, 500.0);
    EXPECT_FALSE(l.closeButton);
    // A press before the button is up is refused and reported as false.
    EXPECT_FALSE(net->PressClose());
}

// A headless run drives the service clock from its frames; the countdown must follow it, not the wall.
TEST(AdNetwork, LayerCountdownFollowsTheDrivenServiceClock) {
    rw::ServiceClock::Drive();
    {
        // The block destroys the ad and the network while the clock is still driven, before real
        // time returns. The close delay of 600 seconds keeps the layer from closing by itself, so
        // only PressClose can end it.
        auto net = Network(R"("interstitial": {"fill": true, "showSeconds": 5, "closeDelaySeconds": 600})");
        std::shared_ptr<InterstitialAd> ad;
        net->LoadInterstitial("i", AdRequest{},
                              [&](std::shared_ptr<InterstitialAd> a, const std::optional<AdError>&) { ad = a; });
        // Moves no time but gives the network its turn, so the load has been answered when the
        // call returns and no WaitFor is needed.
        rw::ServiceClock::Advance(0);
        ASSERT_TRUE(ad);
        ad->Show();
        rw::ServiceClock::Advance(0);
        ASSERT_TRUE(net->layer().visible);
        struct Step {
            double advance, left;
            bool close;
        };
        // The steps add up to the full 5 seconds: 5 - 2 = 3, then 3 - 2.5 = 0.5, then 0.5 - 0.5 =
        // 0, and only there may the close button appear.
        for (const Step& s : {Step{0, 5, false}, Step{2, 3, false}, Step{2.5, 0.5, false}, Step{0.5, 0, true}}) {
            rw::ServiceClock::Advance(s.advance);
            FullScreenLayer l = net->layer();
            EXPECT_NEAR(l.secondsLeft, s.left, 1e-6) << "after " << s.advance;
            EXPECT_DOUBLE_EQ(l.showSeconds, 5) << "after " << s.advance;  // how far it has played
            EXPECT_EQ(l.closeButton, s.close) << "after " << s.advance;
            // Pressed at every step: refused during the countdown and accepted at the last step,
            // where it also ends the show.
            EXPECT_EQ(net->PressClose(), s.close) << "after " << s.advance;
        }
        // Gives the network a turn to carry out the accepted close before the layer is checked.
        rw::ServiceClock::Advance(0);
        EXPECT_FALSE(net->layer().visible);
    }
    rw::ServiceClock::UseRealTime();
}

TEST(AdNetwork, PlayerClosesTheLayerOnceTheCloseButtonIsUp) {
    // The video is over at once, but the close delay of 600 seconds holds the layer open, so the
    // show can end here only through PressClose.
    auto net = Network(R"("rewarded": {"fill": true, "showSeconds": 0, "closeDelaySeconds": 600})");
    auto ad = LoadRewarded(net);
    ASSERT_TRUE(ad);
    ShowLog log;
    ad->events = Listen(log, net);
    std::atomic<int> rewards{0};
    ad->Show([&](const Reward&) { ++rewards; });
    ASSERT_TRUE(WaitFor([&] { return net->layer().closeButton; }));
    EXPECT_TRUE(net->PressClose());
    ASSERT_TRUE(WaitFor([&] {
        auto e = log.Get();
        return !e.empty() && e.back() == "closed";
    }));
    // This fill does not ask for a reward after the close, so the reward must already be counted
    // when "closed" is in the log.
    EXPECT_EQ(rewards.load(), 1);
    EXPECT_FALSE(net->layer().visible);
}

TEST(ConsentService, AllowsAdsAfterTheFormWhenRequired) {
    auto net = AdNetwork::Create(
        AdFill::Parse(R"({"formats": {}, "consent": {"required": true, "canRequestAds": true}})", "fill.json"));
    std::atomic<int> steps{0};
    // A plain bool is enough, because each callback changes it before raising `steps` and the test
    // reads it only after waiting for that count.
    bool errors = false;
    net->consent().RequestConsentInfoUpdate({}, [&](const std::optional<FormError>& e) {
        errors = errors || e.has_value();
        ++steps;
    });
    ASSERT_TRUE(WaitFor([&] { return steps.load() == 1; }));
    // The update alone does not permit ads while consent is required. The fill's "canRequestAds"
    // is the answer that holds once the form step is finished.
    EXPECT_FALSE(net->consent().CanRequestAds());
    net->consent().LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) {
        errors = errors || e.has_value();
        ++steps;
    });
    ASSERT_TRUE(WaitFor([&] { return steps.load() == 2; }));
    EXPECT_FALSE(errors);
    EXPECT_TRUE(net->consent().CanRequestAds());
}

TEST(ConsentService, UpdateErrorIsReported) {
    auto net = AdNetwork::Create(AdFill::Parse(R"({"formats": {}, "consent": {"updateError": "Offline."}})", "f.json"));
    std::atomic<bool> done{false};
    std::string message;
    net->consent().RequestConsentInfoUpdate({}, [&](const std::optional<FormError>& e) {
        message = e ? e->message : "";
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done.load(); }));
    EXPECT_EQ(message, "Offline.");
    // A failed update must leave ads forbidden; an error is not taken as permission.
    EXPECT_FALSE(net->consent().CanRequestAds());
}

TEST(AdFill, BadFieldsNameFileLineAndField) {
    struct Case {
        std::string text;
        std::string expect;
    };
    for (const Case& c : {
             Case{"{\"formats\": {\n\"rewarded\": {\"fill\": 1}}}", "fill.json:2: field formats.rewarded.fill"},
             Case{"{\"formats\": {\"banner\": {\"fill\": true,\n\"loadDelaySeconds\": -1}}}",
                  "fill.json:2: field formats.banner.loadDelaySeconds: must not be negative"},
             Case{"{\"testMode\": true}", "field formats"},
         }) {
        try {
            AdFill::Parse(c.text, "fill.json");
            // Reached only when Parse did not throw, which means that a bad fill was accepted.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const rw::DataError& e) {
            // Searches for a part of the message, so the wording around it can change without
            // breaking the test.
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST(AdFill, TheShippedFillFileLoads) {
    // Reads the real data file, so an edit that breaks its format, turns off the interstitial or
    // rewarded fill, or empties the adapter list is caught here.
    AdFill fill = AdFill::Load(rw::Application::DataPath("ads/fill.json"));
    EXPECT_TRUE(fill.interstitial.fill);
    EXPECT_TRUE(fill.rewarded.fill);
    EXPECT_FALSE(fill.adapters.empty());
}
