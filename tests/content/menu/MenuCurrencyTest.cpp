// The balances in the menu's header and the rewarded top-ups, through the menu's buttons.
#include "MenuEconomyTest.h"

#include "engine/platform/ReachabilityChecker.h"

namespace rw::test {
namespace {

using MenuCurrency = MenuEconomy;

// Follows the balances from the store to the labels and through the rewarded videos that raise
// them. A top-up goes from the offer panel to its watch button, WatchAd plays the ad until it is
// gone, and the reward then shows in the stored balance, the header label, a sound and a panel.
// Most tests start with consent already stored so that the network runs; one leaves it out to get
// the case without a video. Tests that loop over cases take a new profile and shut the game down
// each time, so no balance leaks into the next case.
TEST_F(MenuCurrency, AFreshProfileGetsTheStartingBalancesAndAStoredZeroStays) {
    struct Case {
        const char* name;
        std::function<void()> prefs;
        const char *coins, *diamonds, *vc;
    };
    // A missing key gets its starting balance, while a stored 0 counts as a value and stays. The
    // last case shows that the keys are judged one by one: diamonds keep 77 while coins get 500
    // and VC gets 5.
    const Case cases[] = {
        {"first run", [] {}, "500", "10", "5"},
        {"stored zeros",
         [] {
             Prefs::SetInt(PrefKey::TotalCoins, 0);
             Prefs::SetInt(PrefKey::TotalDiamonds, 0);
             Prefs::SetInt(PrefKey::TotalVC, 0);
         },
         "0", "0", "0"},
        {"one stored, two new", [] { Prefs::SetInt(PrefKey::TotalDiamonds, 77); }, "500", "77", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProfile();
        StartOnline(c.prefs);
        EXPECT_EQ(Run("text CoinsText"), c.coins);
        EXPECT_EQ(Run("text DiamondText"), c.diamonds);
        EXPECT_EQ(Run("text VcText"), c.vc);
        EXPECT_EQ(Run("text VcPanel_Text"), c.vc);
        // The starting balance has to be in the store as well, not just on the label.
        EXPECT_EQ(std::to_string(Balance(PrefKey::TotalCoins)), c.coins);
        // The header stays on every screen.
        Click("MainMenuNext_BtnClick");
        EXPECT_TRUE(Active("CoinsText"));
        EXPECT_EQ(Run("text VcText"), c.vc);
        GameBoot::Shutdown();
    }
}

// Watches two videos for each currency, so a second reward has to work after the first one's panel
// was closed. Amounts are compared with the balance just before the video: coins go from 500 to
// 1000 and then to 1500.
TEST_F(MenuCurrency, EachEarnedTopUpVideoPaysOnceWithItsSoundAndPanel) {
    struct Case {
        const char *show, *offer, *watch, *added, *label;
        std::string_view key;
        int amount;
    };
    const Case cases[] = {
        {"ShowWatchVideoPanel_coins", "WatchVideoCoins", "WatchVideoToGet_Coins", "AddCoinsPanel", "CoinsText",
         PrefKey::TotalCoins, 500},
        {"ShowWatchVideoPanel_Diamonds", "WatchVideoDiamonds", "WatchVideoToGet_Diamonds", "Add_diamondsPanel",
         "DiamondText", PrefKey::TotalDiamonds, 5},
        {"ShowWatchVideoPanel_VC", "WatchVideoVC", "WatchVideoToGet_VC", "AddVCPanel", "VcText", PrefKey::TotalVC, 5},
    };
    StartOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        for (int video = 1; video <= 2; ++video) {
            const int before = Balance(c.key);
            Click(c.show);
            ASSERT_TRUE(Active(c.offer));
            ASSERT_TRUE(VideoReady());
            // Emptied for each video, so the count of "Reward" below is this video's sound alone
            // and a double payment would show as 2.
            AudioMixer::Current().ClearPlayLog();
            Run(std::string("click ") + c.watch);
            ASSERT_TRUE(WatchAd()) << "no video showed";
            Seconds(0.5f);
            EXPECT_FALSE(Active(c.offer));
            EXPECT_EQ(Balance(c.key), before + c.amount);
            EXPECT_EQ(Run(std::string("text ") + c.label), std::to_string(before + c.amount));
            EXPECT_EQ(Played("Reward"), 1);
            EXPECT_TRUE(Active(c.added));
            Click(std::string("ClosePanel_") + c.added);
            EXPECT_FALSE(Active(c.added));
        }
    }
    // The VC balance has a second label on its own panel, which has to follow the header's.
    EXPECT_EQ(Run("text VcPanel_Text"), Run("text VcText"));
}

// The network's thread reports the reward before the close, after it, or the player closes early:
// several videos in a row, each earned one paid exactly once.
TEST_F(MenuCurrency, TheRewardPaysOnceInEitherOrderAndNeverForAnEarlyClose) {
    struct Case {
        const char* name;
        // SetFill puts this in place of the text "closesEarly": false, so each string has to bring
        // its own closesEarly entry.
        const char* rewarded;  // replaces the fill's rewarded options
        int perVideo;
    };
    const Case cases[] = {{"reward then close", R"("closesEarly": false)", 500},
                          {"close then reward", R"("closesEarly": false, "rewardAfterClose": true)", 500},
                          {"closed early", R"("closesEarly": true)", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProfile();
        // The fill is changed before the start, so the network comes up with this case's
        // behaviour.
        SetFill(c.rewarded);
        StartOnline();
        for (int video = 1; video <= 4; ++video) {
            ASSERT_TRUE(VideoReady()) << video;
            Click("ShowWatchVideoPanel_coins", 0.1f);
            Run("click WatchVideoToGet_Coins");
            ASSERT_TRUE(WatchAd()) << video;
            Seconds(1.5f);  // a reward after the close comes a little later
            // Checks the running total, 500 + 500 * video, which is 2500 after the fourth. A
            // reward that is lost or paid twice shows at the video where it happened, and early
            // closes leave 500 throughout.
            EXPECT_EQ(Balance(PrefKey::TotalCoins), 500 + c.perVideo * video) << video;
            if (c.perVideo > 0) Click("ClosePanel_AddCoinsPanel");
            EXPECT_FALSE(Active("AddCoinsPanel"));
        }
        GameBoot::Shutdown();
    }
}

TEST_F(MenuCurrency, WithoutAVideoTheOfferClosesAndSaysSoAndNothingIsPaid) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });  // no consent yet: the network has not started
    Click("ShowWatchVideoPanel_coins");
    Click("WatchVideoToGet_Coins");
    EXPECT_FALSE(Active("WatchVideoCoins"));
    EXPECT_TRUE(Active("VideoNotAvailable"));
    // A long wait, so that a video or reward arriving late would still be caught by the checks
    // below. The 500 is the starting balance.
    Seconds(20);
    EXPECT_EQ(Balance(PrefKey::TotalCoins), 500);
    EXPECT_FALSE(Active("AddCoinsPanel"));
    Click("ClosePanel_VideoNotAvailable");
    EXPECT_FALSE(Active("VideoNotAvailable"));
}

TEST_F(MenuCurrency, TheVideoCounterStopsAtFive) {
    StartOnline();
    // Six calls against a limit of five: the sixth has to leave the stored count at 5.
    for (int i = 0; i < 6; ++i) menu->WatchVideoCounter();
    EXPECT_EQ(Prefs::GetInt(PrefKey::WatchVideoCounter, 0), 5);
}

// The player quits in the frame the video closes, or a frame or two later: the network's answers
// (the reward, the close, the focus coming back) meet a run that is shutting down, and the run ends
// cleanly with the earned reward paid or not at all, never half.
TEST_F(MenuCurrency, AQuitAsTheRewardedVideoClosesEndsTheRunCleanly) {
    for (int framesAfterClose : {0, 0, 1, 2}) {
        SCOPED_TRACE(framesAfterClose);
        NewProfile();
        StartOnline();
        ASSERT_TRUE(VideoReady());
        Click("ShowWatchVideoPanel_coins", 0.1f);
        Run("click WatchVideoToGet_Coins");
        auto net = ads::AdNetwork::Shared();
        ASSERT_TRUE(Until([&] { return net->layer().closeButton; }, 30));
        ASSERT_TRUE(net->PressClose());
        Runtime::Frames(framesAfterClose);
        Application::Quit();
        GameBoot::Shutdown();
        Prefs::Open((dir_ / "prefs.db").string());
        const int coins = Balance(PrefKey::TotalCoins);
        EXPECT_TRUE(coins == 500 || coins == 1000) << coins;
        Prefs::Close();
    }
}

// Every Watch with no video to come says why: the "+" offers of the header and the shop's video
// targets, offline, before the ad network has started, and online with nothing loaded yet.
TEST_F(MenuCurrency, EveryWatchWithoutAVideoSaysWhy) {
    struct Case {
        const char* name;
        bool consent;  // the ad choice was answered: the network starts
        bool online;
        bool waitForVideo;  // the network has had the time to load one (the fill has none below)
        const char* message;
    };
    const Case cases[] = {
        {"offline", true, false, false,
         "No video can come while you are offline. Connect to the internet and try again."},
        {"ads not started", false, true, false,
         "Videos come once the game has reached its ad partner. Please try again in a moment."},
        {"none loaded", true, true, true, "No video is ready right now. Please try again in a moment."},
    };
    SetFill(R"("rewarded": {"fill": false)", R"("rewarded": {"fill": true)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProfile();
        if (c.consent) StartOnline();
        else
            Start([] {
                Prefs::SetInt("LanguageSelected", 1);
                Prefs::DeleteKey(ads::ConsentService::kStoredKey);
            });
        if (c.waitForVideo) Seconds(15);
        ReachabilityChecker::Shared().SetForced(c.online ? ReachabilityForce::Online : ReachabilityForce::Offline);
        for (const char* watch : {"header", "shop"}) {
            SCOPED_TRACE(watch);
            if (std::string(watch) == "header") {
                Click("ShowWatchVideoPanel_coins");
                Click("WatchVideoToGet_Coins");
            } else {
                Click("Shop_btnClick");
                Click("WatchVideo0");
            }
            ASSERT_TRUE(Active("VideoNotAvailable"));
            EXPECT_EQ(Run("text VideoNotAvailableMessage"), c.message);
            Click("ClosePanel_VideoNotAvailable");
            EXPECT_FALSE(Active("VideoNotAvailable"));
            if (std::string(watch) == "shop") Click("Back_BtnClick");
        }
        GameBoot::Shutdown();
    }
}

}  // namespace
}  // namespace rw::test
