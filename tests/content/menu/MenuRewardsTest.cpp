// The shop's video targets, the achievements list and the reward calendar, through the menu's
// buttons: what each pays, that it pays once, and what a restart shows.
#include "MenuEconomyTest.h"
#include "tests/support/AnalyticsEvents.h"

#include "engine/platform/DeviceClock.h"
#include "engine/ui/Slider.h"

namespace rw::test {
namespace {

class MenuRewards : public MenuEconomy {
protected:
    void TearDown() override {
        DeviceClock::UseDeviceTime();
        MenuEconomy::TearDown();
    }
    // One earned video on a shop entry, then the bar's fill and the pauses around it.
    void WatchShopVideo(int entry) {
        ASSERT_TRUE(VideoReady());
        Run("click WatchVideo" + std::to_string(entry));
        ASSERT_TRUE(WatchAd()) << "no video showed";
        Seconds(4);
    }
    static float SliderValue(const char* name) {
        GameObject* g = GameObject::Find(name);
        Slider* s = g ? g->GetComponent<Slider>() : nullptr;
        return s ? s->value() : -1;
    }
    static constexpr const char* kAchievementReward = "OverlayCanvas/AchievementPanel/Card/RewardPanel";
    static constexpr const char* kShopReward = "OverlayCanvas/ShopPenel/Card/RewardPanel";
};

TEST_F(MenuRewards, ShopVideoTargetsCountEachVideoAndPayOnceAcrossARestart) {
    StartOnline();
    const int vc = Balance(PrefKey::TotalVC);
    Click("Shop_btnClick");
    EXPECT_EQ(Run("text VideoTargetText0"), "0/1");
    EXPECT_EQ(Run("text VideoTargetText1"), "0/3");

    // Below its target an entry counts the video, fills its bar to it and offers the next one.
    ASSERT_TRUE(VideoReady());
    Run("click WatchVideo1");
    ASSERT_TRUE(WatchAd());
    EXPECT_EQ(Run("text VideoTargetText1"), "1/3");
    Seconds(1.5f);
    EXPECT_TRUE(Active("Filler1"));
    EXPECT_FALSE(Active("WatchVideo1"));
    Seconds(1);
    EXPECT_EQ(SliderValue("Filler_Slider1"), 1);
    Seconds(1.5f);
    EXPECT_TRUE(Active("WatchVideo1"));
    EXPECT_FALSE(Active("Filler1"));
    EXPECT_EQ(Balance(PrefKey::TotalVC), vc);

    // At its target it pays its VC once, with the sound, the message and every balance label.
    AudioMixer::Current().ClearPlayLog();
    WatchShopVideo(0);
    EXPECT_EQ(Balance(PrefKey::TotalVC), vc + 5);
    EXPECT_EQ(Played("Reward"), 1);
    EXPECT_TRUE(Active(kShopReward));
    EXPECT_EQ(Run("text RewardText"), "YOU GOT 5 VC");
    EXPECT_TRUE(Active("ClaimedImage0"));
    EXPECT_FALSE(Active("WatchVideo0"));
    EXPECT_FALSE(Active("Filler0"));
    EXPECT_EQ(Run("text ShopVcText"), std::to_string(vc + 5));
    EXPECT_EQ(Run("text VcText"), std::to_string(vc + 5));
    EXPECT_EQ(Run("pref VC_SHOPBTN_CLAIMED0"), "int 1");
    Click("RewardPanelOk");

    // The next run shows it claimed at once, with no way to watch for it again.
    GameBoot::Shutdown();
    StartOnline();
    Click("Shop_btnClick");
    EXPECT_TRUE(Active("ClaimedImage0"));
    EXPECT_FALSE(Active("WatchVideo0"));
    EXPECT_EQ(Run("text VideoTargetText0"), "1/1");
    EXPECT_EQ(Run("text VideoTargetText1"), "1/3");
    EXPECT_TRUE(Active("WatchVideo1"));
    EXPECT_EQ(Balance(PrefKey::TotalVC), vc + 5);
}

TEST_F(MenuRewards, TheWeaponScreensShopForGunsOpensOnTheGunsTab) {
    StartOnline([] { Prefs::SetInt("WEAPONS_LOCK3", 1); });
    Click("MainMenuNext_BtnClick");
    menu->visiShopForGuns(0);
    Seconds(0.5f);
    EXPECT_TRUE(Active("Panels1"));
    EXPECT_FALSE(Active("Panels0"));
    EXPECT_EQ(Run("text gunPriceTexts0"), "Unlocked");
    EXPECT_EQ(Run("text gunPriceTexts2"), "5000 coins  50 gems  5 VC");
    EXPECT_EQ(Run("text gunPriceTexts3"), "Unlocked");
    Click("selectedBtnclick0");
    EXPECT_TRUE(Active("Panels0"));
    EXPECT_FALSE(Active("Panels1"));
    Click("Back_BtnClick");
    EXPECT_FALSE(Active("ShopPenel"));
    EXPECT_EQ(Run("get MainMenuController.CurrentState"), "Weaponselection");
}

TEST_F(MenuRewards, AchievementsPayOnceAndShowClaimedAfterARestart) {
    StartOnline([] {
        Prefs::SetInt("ACHIEVEMENTComplete8LevelOfSniperMode", 9);
        Prefs::SetInt("ACHIEVEMENTKill20AnimalsInSniperHuntingMode", 19);
        Prefs::SetInt("ACHIEVEMENTShootDown50Birds", 57);  // counters go on past their targets
        Prefs::SetInt("WEAPONS_LOCK4", 1);
    });
    struct Case {
        const char* name;
        std::string_view key;
        int amount;
        const char* message;
    };
    const Case cases[] = {
        {"ShootDown50Birds", PrefKey::TotalCoins, 2500, "YOU GOT 2500 COINS"},
        {"Complete8LevelOfSniperMode", PrefKey::TotalDiamonds, 100, "YOU GOT 100 DIAMONDS"},
        // Opening the panel completes the shotgun achievement (weapon 4 is unlocked), not the sniper's.
        {"UnlockAShotGun", PrefKey::TotalCoins, 1000, "YOU GOT 1000 COINS"},
    };
    Run("click AchievementBtn_Click");
    Seconds(0.5f);
    EXPECT_EQ(Run("pref ACHIEVEMENTUnlockSniperGun"), "missing");
    // Below its target an entry shows its progress and cannot be claimed.
    EXPECT_EQ(Run("text CounterTextKill20AnimalsInSniperHuntingMode"), "19/20");
    EXPECT_EQ(SliderValue("sliderKill20AnimalsInSniperHuntingMode"), 19);
    // Above it, the entry shows the target reached, not a count beyond it.
    EXPECT_EQ(Run("text CounterTextShootDown50Birds"), "50/50");
    EXPECT_EQ(SliderValue("sliderShootDown50Birds"), 50);
    EXPECT_NE(Status("click ClaimBtnClickKill20AnimalsInSniperHuntingMode").find("not interactable"),
              std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        const int before = Balance(c.key);
        AudioMixer::Current().ClearPlayLog();
        Click("ClaimBtnClick" + name);
        EXPECT_EQ(Balance(c.key), before + c.amount);
        EXPECT_EQ(Played("Reward"), 1);
        EXPECT_TRUE(Active(kAchievementReward));
        EXPECT_EQ(Run("text rewardText"), c.message);
        EXPECT_TRUE(Active("claimedImage" + name));
        EXPECT_FALSE(Active("ClaimBtnClick" + name));
        EXPECT_EQ(Run("pref ACHIEVEMENT_CLAIMED" + name), "int 1");
        Click("AchievementRewardOk");
    }
    EXPECT_EQ(Run("text AchievementCoinsText"), std::to_string(Balance(PrefKey::TotalCoins)));
    EXPECT_EQ(Run("text CoinsText"), std::to_string(Balance(PrefKey::TotalCoins)));

    const int coins = Balance(PrefKey::TotalCoins), diamonds = Balance(PrefKey::TotalDiamonds);
    GameBoot::Shutdown();
    StartOnline();
    Run("click AchievementBtn_Click");
    Seconds(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Active("claimedImage" + std::string(c.name)));
        EXPECT_FALSE(Active("ClaimBtnClick" + std::string(c.name)));
    }
    EXPECT_EQ(Balance(PrefKey::TotalCoins), coins);
    EXPECT_EQ(Balance(PrefKey::TotalDiamonds), diamonds);
}

TEST_F(MenuRewards, TheCalendarPaysSevenDaysInTurnAndStartsAgain) {
    StartOnline();
    Run("clock 2027-01-04T09:00:00+01:00");
    Click("DailyRewardBTn_click");
    struct Day {
        std::string_view key;
        int amount;
        const char* message;
    };
    const Day week[] = {
        {PrefKey::TotalCoins, 500, "You are Rewarded by 500 coins"},
        {PrefKey::TotalDiamonds, 10, "You are Rewarded by 10 Gems"},
        {PrefKey::TotalCoins, 1000, "You are Rewarded by 1000 coins"},
        {PrefKey::TotalDiamonds, 30, "You are Rewarded by 30 Gems"},
        {PrefKey::TotalCoins, 2000, "You are Rewarded by 2000 coins"},
        {PrefKey::TotalDiamonds, 50, "You are Rewarded by 50 Gems"},
        {PrefKey::TotalCoins, 5000, "You are Rewarded by 5000 coins"},
    };
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const Day& day = week[d - 1];
        EXPECT_EQ(Run("get DailyRewards.availableReward"), std::to_string(d));
        EXPECT_FALSE(Active("TimeDue"));
        const int before = Balance(day.key);
        Click("OnClaimClick");
        EXPECT_EQ(Balance(day.key), before + day.amount);
        EXPECT_EQ(Run("text dailyCoinsText"), day.message);
        EXPECT_TRUE(Active("CogratsText"));
        EXPECT_TRUE(Active("claimedSprit"));
        EXPECT_FALSE(Active("Claimbtn" + std::to_string(d)));
        // Nothing more today: the claim dims and refuses, and the countdown runs from a day.
        EXPECT_NE(Status("click OnClaimClick").find("not interactable"), std::string::npos);
        Seconds(0.5f);
        EXPECT_EQ(Balance(day.key), before + day.amount);
        EXPECT_EQ(Run("get DailyRewards.availableReward"), "0");
        EXPECT_TRUE(Active("TimeDue"));
        EXPECT_EQ(Run("text txtTimeDue").rfind("Return in <color=#ffa500ff>23:59:5", 0), 0u) << Run("text txtTimeDue");
        // Ten seconds on, the celebration is over and the next day's reward is described.
        Seconds(10.5f);
        EXPECT_FALSE(Active("CogratsText"));
        if (d < 7) {
            EXPECT_EQ(Run("text dailyCoinsText"), std::to_string(week[d].amount) + (d % 2 ? " Gems" : " Coins"));
        }
        Run("clock +23h");
        Seconds(0.1f);
        EXPECT_EQ(Run("get DailyRewards.availableReward"), "0");
        Run("clock +2h");
        Seconds(0.1f);
    }
    EXPECT_EQ(Run("pref ACHIEVEMENTSecondDayReward"), "int 1");
    // After day 7 the calendar starts again at day 1.
    EXPECT_EQ(Run("get DailyRewards.availableReward"), "1");
    EXPECT_EQ(Run("get DailyRewards.lastReward"), "0");
}

TEST_F(MenuRewards, AWeekAwayStartsTheCalendarAgainAndAShorterAbsenceDoesNot) {
    StartOnline([] {
        Prefs::SetInt("LastReward", 3);
        Prefs::SetString("LastRewardTime", "2027-01-04T09:00:00.0000000+01:00");
    });
    Run("clock 2027-01-07T10:00:00+01:00");  // three days on: the next day, not a skip
    Click("DailyRewardBTn_click");
    EXPECT_EQ(Run("get DailyRewards.availableReward"), "4");
    Run("clock 2027-01-11T09:30:00+01:00");  // seven days on: day 1 again
    Seconds(0.1f);
    EXPECT_EQ(Run("get DailyRewards.availableReward"), "1");
    const int coins = Balance(PrefKey::TotalCoins);
    Click("OnClaimClick");
    EXPECT_EQ(Balance(PrefKey::TotalCoins), coins + 500);
    EXPECT_EQ(Run("pref LastReward"), "int 1");
}

// The day reached is reported once to each service, at the menu's start and at every later one in
// the same run, not once per check of the calendar.
TEST_F(MenuRewards, EachDayReachedIsReportedOnceToEachService) {
    DeviceClock::Freeze(*DateTime::Parse("2027-01-04T09:00:00+01:00"));
    StartOnline([] {
        Prefs::SetInt("LastReward", 1);
        Prefs::SetString("LastRewardTime", "2027-01-03T08:00:00.0000000+01:00");
    });
    Seconds(1);
    Reload();
    Click("DailyRewardBTn_click");
    Seconds(1);
    EXPECT_EQ(Run("get DailyRewards.availableReward"), "2");
    ExpectStoredEvents("Reward Day 2", 1);
    DeviceClock::UseDeviceTime();
}

}  // namespace
}  // namespace rw::test
