/*
 * Runs the ads manager against an in-process ad network whose fill decides what loads, shows and
 * pays. The network answers on its own thread while the game advances only when a test steps
 * frames, so tests wait with FramesUntil or Settle before they check an outcome. Sixty frames
 * count as one game second. Most checks read the network's record of requests and shows, the cover
 * panel and the log.
 */
#include <atomic>
#include <map>

#include "engine/core/Scene.h"

#include "tests/game/services/AdsTestSupport.h"

namespace rw::test {

using ads::AdFormat;

TEST_F(AdsTest, SecondManagerDestroysItselfAndTheFirstStays) {
    // The pointer is stale once the frame has destroyed the object, so the checks go through the
    // instance and a lookup by name.
    auto* second = GameObject::Create("AdsManager2")->AddComponent<AdsManagerCustom>();
    Runtime::Frame();
    EXPECT_EQ(AdsManagerCustom::instance.get(), manager);
    EXPECT_EQ(GameObject::Find("AdsManager2"), nullptr);
    (void)second;
}

TEST_F(AdsTest, ManagerSurvivesSceneLoads) {
    // The other scene is empty, so a manager found after the load can only be the one carried
    // over.
    SceneManager::Register("Other", [](Scene&) {});
    SceneManager::LoadScene("Other");
    Runtime::Frames(2);
    EXPECT_EQ(AdsManagerCustom::instance.get(), manager);
}

TEST_F(AdsTest, InitReportsAdaptersAndLoadsEverythingTwelveSecondsLater) {
    manager->init_Ads();
    // At 11 seconds the adapters have reported but nothing has been requested; the 62 further
    // frames pass the mark of 12 * 60 = 720.
    Runtime::Frames(11 * 60);
    ASSERT_TRUE(FramesUntil([&] { return manager->isadInit; }));
    EXPECT_TRUE(Logged("Adapter: local is initialized."));
    EXPECT_TRUE(Logged("Adapter: other not ready."));
    EXPECT_TRUE(net->requests().empty());
    Runtime::Frames(60 + 2);
    auto r = net->requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].format, AdFormat::Banner);
    EXPECT_EQ(r[1].format, AdFormat::Interstitial);
    EXPECT_EQ(r[2].format, AdFormat::Rewarded);
    EXPECT_EQ(r[3].format, AdFormat::AppOpen);
    EXPECT_TRUE(Logged("Requesting App Open ad."));
}

TEST_F(AdsTest, OfflineShowsAndLoadsNothingEvenWithAdsHeld) {
    // Ads are loaded while online, so the later refusal comes from the forced offline state and
    // not from empty slots.
    InitAndLoadAll();
    size_t before = net->requests().size();
    ReachabilityChecker::Shared().SetForced(ReachabilityForce::Offline);
    std::atomic<int> actions{0};
    manager->ShowAdmobInterstitial();
    manager->ShowRewardedAdmobPriority([&] { ++actions; });
    Settle();
    EXPECT_EQ(net->showsStarted(), 0);
    EXPECT_EQ(net->requests().size(), before);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(actions.load(), 0);
    EXPECT_EQ(manager->appOpenAdCounter, 0);
}

TEST_F(AdsTest, InterstitialBeforeAnyLoadStartsOneAndShowsNothing) {
    manager->ShowAdmobInterstitial();
    EXPECT_EQ(Requests(AdFormat::Interstitial), 1);
    EXPECT_FALSE(panel->activeSelf());
    // The ad that arrives is kept and not shown: the earlier request to show is not remembered.
    ASSERT_TRUE(FramesUntil([&] { return manager->interstitial != nullptr; }));
    EXPECT_EQ(net->showsStarted(), 0);
    EXPECT_EQ(manager->appOpenAdCounter, 0);
}

struct RewardCase {
    const char* name;
    // Spliced into the fill's JSON after the last rewarded field, so it is either empty or starts
    // with a comma.
    const char* rewardedExtra;
    int rewards;
};

class RewardedVideo : public AdsTest, public testing::WithParamInterface<RewardCase> {
protected:
    // Builds the world with the case's extra JSON in place of the plain fill the base fixture
    // uses.
    void SetUp() override { Build(GetParam().rewardedExtra); }
};

TEST_P(RewardedVideo, ActionRunsOncePerEarnedRewardAndTheNextVideoLoadsAfterClose) {
    InitAndLoadAll();
    ASSERT_TRUE(manager->isAdmobRewardedVideoAvailable());
    // Atomic because the action runs on the network's thread while the test reads the counts on
    // the main thread.
    std::atomic<int> onNetworkThread{0}, offNetworkThread{0};
    int granted = 0;  // main thread only, in the queued job
    auto* network = net.get();
    // The action only counts its thread and queues a job; game state such as granted is changed in
    // that job, which runs when the main thread steps frames.
    manager->ShowRewardedAdmobPriority([&, network] {
        (network->isNetworkThread() ? onNetworkThread : offNetworkThread)++;
        MainThreadQueue::wkr.load()->AddJob([&] { ++granted; });
    });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(manager->appOpenAdCounter, 1);
    EXPECT_TRUE(static_cast<bool>(manager->successCallBack));
    // The first request came from loading everything, so a second one marks the reload after this
    // video closed.
    ASSERT_TRUE(FramesUntil([&] { return Requests(AdFormat::Rewarded) == 2; }));
    Settle();
    EXPECT_EQ(onNetworkThread.load(), GetParam().rewards);
    EXPECT_EQ(offNetworkThread.load(), 0);
    EXPECT_EQ(granted, GetParam().rewards);
    EXPECT_TRUE(Logged("Rewarded ad closed."));
    EXPECT_TRUE(manager->isAdmobRewardedVideoAvailable());  // the next video is in
    // The earned reward clears the action; an early close leaves it, never run.
    EXPECT_EQ(static_cast<bool>(manager->successCallBack), GetParam().rewards == 0);
}

// The generator names each instance after its case, so names must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideo,
                         testing::Values(RewardCase{"Watched", "", 1},
                                         RewardCase{"ClosedEarly", R"(, "closesEarly": true)", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, RewardedWithNothingHeldLoadsAndRunsNothing) {
    std::atomic<int> actions{0};
    manager->ShowRewardedAdmobPriority([&] { ++actions; });
    EXPECT_EQ(Requests(AdFormat::Rewarded), 1);
    EXPECT_FALSE(panel->activeSelf());
    // Lets the load that was just started finish, which shows that its arrival neither shows a
    // video nor runs the action.
    Settle();
    EXPECT_EQ(actions.load(), 0);
    EXPECT_EQ(net->showsStarted(), 0);
}

TEST_F(AdsTest, ResumeAfterOwnInterstitialShowsNoAppOpenAdAndTheNextResumeDoes) {
    InitAndLoadAll();
    // Showing the interstitial takes the focus from the game and gives it back through the focus
    // hook. The counter raised by the show lets that one resume pass without an app-open ad.
    manager->ShowAdmobInterstitial();
    ASSERT_TRUE(FramesUntil([&] { return Requests(AdFormat::Interstitial) == 2; }));  // reloaded on close
    Settle();
    EXPECT_EQ(net->showsStarted(), 1);
    EXPECT_EQ(manager->appOpenAdCounter, 0);  // the resume consumed it
    EXPECT_TRUE(manager->IsAppOpenAdAvailable());
    EXPECT_FALSE(panel->activeSelf());  // hidden at that resume

    manager->OnApplicationPause(true);  // the player leaves the game and comes back
    manager->OnApplicationPause(false);
    EXPECT_TRUE(panel->activeSelf());
    Settle();
    EXPECT_EQ(net->showsStarted(), 2);
    EXPECT_TRUE(Logged("App open ad opened."));
    EXPECT_TRUE(Logged("App open ad closed."));
    // The app-open ad is spent by its show and not loaded again on close, unlike the interstitial
    // and the video.
    EXPECT_FALSE(manager->IsAppOpenAdAvailable());
}

TEST_F(AdsTest, AtMostOneAppOpenAdPerInitialisation) {
    InitAndLoadAll();
    // The first return shows the held ad; the next two find the slot empty and do not request
    // another.
    for (int i = 0; i < 3; ++i) {
        manager->OnApplicationPause(true);
        manager->OnApplicationPause(false);
        Settle();
    }
    EXPECT_EQ(net->showsStarted(), 1);
    EXPECT_EQ(Requests(AdFormat::AppOpen), 1);
}

// The cover goes up only in front of an ad that is held and about to show: a return to the game,
// an interstitial or a video with none ready shows the game.
TEST_F(AdsTest, TheCoverShowsOnlyWithAnAdReady) {
    enum class Ask { Return, Interstitial, Rewarded };
    struct Case {
        const char* what;
        bool loaded;        // the ads were loaded
        bool spendAppOpen;  // a return has already shown the app-open ad
        Ask ask;
        bool cover;
    };
    const Case cases[] = {
        {"return with an app-open ad ready", true, false, Ask::Return, true},
        {"return after the app-open ad was shown", true, true, Ask::Return, false},
        {"return before any ad loaded", false, false, Ask::Return, false},
        {"interstitial ready", true, false, Ask::Interstitial, true},
        {"interstitial not loaded", false, false, Ask::Interstitial, false},
        {"video ready", true, false, Ask::Rewarded, true},
        {"video not loaded", false, false, Ask::Rewarded, false},
    };
    for (const Case& c : cases) {
        // Each row needs an untouched manager, so the fixture is taken down and built again by
        // hand. The order matters: the first TearDown pairs with GoogleTest's own SetUp, and the
        // last SetUp is left for its final TearDown.
        TearDown();
        SetUp();
        if (c.loaded) {
            InitAndLoadAll();
        } else {
            // Initialises but stops short of the 12 second mark, so the network is ready and every
            // slot is still empty.
            manager->init_Ads();
            ASSERT_TRUE(FramesUntil([&] { return manager->isadInit; })) << c.what;
        }
        if (c.spendAppOpen) {
            manager->OnApplicationPause(true);
            manager->OnApplicationPause(false);
            Settle();
            ASSERT_FALSE(manager->IsAppOpenAdAvailable()) << c.what;
        }
        // The cover must be down beforehand, or a leftover from loading or from the spent ad would
        // pass for this row's result.
        ASSERT_FALSE(panel->activeSelf()) << c.what;
        switch (c.ask) {
            case Ask::Return:
                manager->OnApplicationPause(true);
                manager->OnApplicationPause(false);
                break;
            case Ask::Interstitial: manager->ShowAdmobInterstitial(); break;
            case Ask::Rewarded: manager->ShowRewardedAdmobPriority([] {}); break;
        }
        // Read before Settle, because the ad's close and the resume after it take the cover down
        // again.
        EXPECT_EQ(panel->activeSelf(), c.cover) << c.what;
        Settle();
    }
}

// A cover whose ad then fails to show still comes down by itself.
TEST_F(AdsTest, CoverComesDownAfterItsTimeOutWhenNoAdFollows) {
    // Raised by hand with no ad behind it, so only the time-out can bring it down.
    panel->SetActive(true);
    const int timeoutFrames = static_cast<int>(AdsManagerCustom::kCoverTimeoutSeconds * 60);
    // The checks sit 5 frames before and 5 frames after the time-out, which leaves room for
    // rounding in the frame count.
    Runtime::Frames(timeoutFrames - 5);
    EXPECT_TRUE(panel->activeSelf());
    Runtime::Frames(10);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AdsTest, CoverStaysWhileTheGameHasLostFocus) {
    manager->OnApplicationPause(true);
    panel->SetActive(true);
    // Twice the time-out passes without a resume, so a countdown that kept running while paused
    // would have hidden the cover.
    Runtime::Frames(static_cast<int>(AdsManagerCustom::kCoverTimeoutSeconds * 60) * 2);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AdsTest, ShowBannerBeforeLoadAllAdsRequestsOneAtOnce) {
    // Neither init_Ads nor the 12 second wait comes first: the request goes out within this call.
    manager->ShowBanner();
    auto r = net->requests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].format, AdFormat::Banner);
    EXPECT_EQ(r[0].unitId, "banner-unit");
    ASSERT_TRUE(FramesUntil([&] { return manager->bannerView->isLoaded(); }));
    EXPECT_EQ(manager->bannerView->size(),
              ads::AdSize::LandscapeAnchoredAdaptive(net->screenWidthDp(), net->screenHeightDp()));
    manager->ShowBanner();  // held now: shown, not requested again
    EXPECT_EQ(net->requests().size(), 1u);
}

TEST_F(AdsTest, BackgroundThenOfflineReturnLeavesTheBannerHiddenUntilShowBanner) {
    InitAndLoadAll();
    manager->OnApplicationPause(true);
    ReachabilityChecker::Shared().SetForced(ReachabilityForce::Offline);
    manager->OnApplicationPause(false);
    EXPECT_FALSE(manager->bannerView->isOnScreen());
    // The game is still forced offline here; a banner already held can be put back on screen
    // without a connection.
    manager->ShowBanner();
    EXPECT_TRUE(manager->bannerView->isOnScreen());
}

TEST_F(AdsTest, PaidEventLineEndsWithTheValue) {
    InitAndLoadAll();
    manager->ShowAdmobInterstitial();
    Settle();
    // Logged compares whole lines, so text after the value would fail the check. The 1500 is the
    // fill's valueMicros, printed without scaling.
    EXPECT_TRUE(Logged("Interstitial ad received a paid event. (currency: USD, value: 1500"));
}

TEST_F(AdsTest, LoadFailuresAreLoggedAndLeaveTheSlotEmpty) {
    // Replaces the world made by SetUp, since the fill must hold failures before the manager
    // exists. The forced online state from SetUp is still in force, so the loads are attempted.
    Runtime::Reset();
    SceneManager::CreateScene("Test");
    GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    // The interstitial fails with a message and the rewarded video simply has no fill, which gives
    // two log lines: one that carries the error and one without.
    net = ads::AdNetwork::Create(ads::AdFill::Parse(
        R"({"formats": {"interstitial": {"fill": true, "error": "Timeout."}, "rewarded": {"fill": false}}})",
        "f.json"));
    ads::AdNetwork::InstallShared(net);
    {
        // The inner scope ends the deferral before the loads below, with the panel and ids already
        // set.
        DeferActivation defer;
        panel = GameObject::Create("AdloadingPanel");
        manager = GameObject::Create("AdsManager")->AddComponent<AdsManagerCustom>();
        manager->AdloadingPanel = panel;
        manager->interId = "i";
        manager->rewardedId = "r";
    }
    manager->LoadAdmobInterstitial();
    manager->LoadAdmobRewardedVideo();
    Settle();
    EXPECT_TRUE(Logged("Interstitial ad failed to load with error: Timeout."));
    EXPECT_TRUE(Logged("Rewarded ad failed to load."));
    EXPECT_FALSE(manager->interstitial);
    EXPECT_FALSE(manager->isAdmobRewardedVideoAvailable());
}

class TestModeAds : public AdsTest {
protected:
    void SetUp() override { Build("", /*childDirected=*/true, /*testMode=*/true); }
};

TEST_F(TestModeAds, TestUnitsReplaceTheIdsButRewardedKeepsItsOwn) {
    InitAndLoadAll();
    manager->ShowRectBanner();
    std::map<AdFormat, std::vector<std::string>> units;
    // Units are grouped by format, in request order. The rectangle is requested as a Banner too,
    // so that format holds two entries.
    for (const auto& r : net->requests()) units[r.format].push_back(r.unitId);
    EXPECT_EQ(units[AdFormat::Banner], (std::vector<std::string>{ads::testunits::kBanner, ads::testunits::kBanner}));
    EXPECT_EQ(units[AdFormat::Interstitial], std::vector<std::string>{ads::testunits::kInterstitial});
    EXPECT_EQ(units[AdFormat::AppOpen], std::vector<std::string>{ads::testunits::kAppOpen});
    // Test mode leaves the rewarded id as configured, so this unit is the one set by the fixture.
    EXPECT_EQ(units[AdFormat::Rewarded], std::vector<std::string>{"rewarded-unit"});
    EXPECT_EQ(manager->Rect_Banner->size(), ads::AdSize::MediumRectangle());
    EXPECT_EQ(manager->Rect_Banner->position(), ads::AdPosition::BottomLeft);
}

TEST_F(TestModeAds, ChildDirectedRequestsAreCappedAtG) {
    InitAndLoadAll();
    manager->ShowRectBanner();
    auto r = net->requests();
    // Four requests from loading everything plus the rectangle, so the loop below covers every
    // kind of ad.
    ASSERT_EQ(r.size(), 5u);
    for (const auto& q : r) EXPECT_EQ(q.maxAdContentRating, ads::MaxAdContentRating::G) << q.unitId;
}

TEST_F(AdsTest, StateLineTellsTheDriverWhatIsHeld) {
    EXPECT_EQ(AdsManagerCustom::StateLine(),
              "ads init=0 banner=0 rect=0 interstitial=0 rewarded=0 appOpen=0 appOpenAdCounter=0 cover=0");
    InitAndLoadAll();
    // The rectangle stays 0 because loading everything does not include it; it is requested by
    // ShowRectBanner. The whole line is compared, so renaming or reordering a field breaks this
    // test.
    EXPECT_EQ(AdsManagerCustom::StateLine(),
              "ads init=1 banner=1 rect=0 interstitial=1 rewarded=1 appOpen=1 appOpenAdCounter=0 cover=0");
}

}  // namespace rw::test
