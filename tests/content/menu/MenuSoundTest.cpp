// Every button of the menu clicks, once per press: the ones a handler left silent (the trophies, the
// settings tabs, the player's name and its OK, the "+" offers, the gate's Connect, the mode screen's
// next, the level screen's play), and the presses whose handlers each asked for a click in the same
// frame (the weapon arrows, a purchase), which added up into one louder, flattened click.
#include "MenuEconomyTest.h"

#include <chrono>
#include <thread>

#include "engine/platform/ReachabilityChecker.h"

namespace rw::test {
namespace {

class MenuSounds : public MenuEconomy {
protected:
    // Clicks `button` and lets its panels settle; the clicks it played.
    int ClicksOf(const std::string& button) {
        const int before = Played("Click");
        Run("click " + button);
        Seconds(0.4f);
        return Played("Click") - before;
    }
};

TEST_F(MenuSounds, EveryButtonClicksOncePerPress) {
    StartOnline([] {
        Prefs::SetInt("TOTAL_VC_DUCK", 100);
        Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 3);
    });
    // A road through the menu: each press in turn, from where the one before left the player.
    const char* road[] = {"AchievementBtn_Click",
                          "AchievementBack_BtnClick",
                          "Setting_BtnClick",
                          "SettingsTab_BtnClick0",
                          "SettingsTab_BtnClick1",
                          "SettingBack_BtnClick",
                          "OnPlayerClick",
                          "okBtn",
                          "ShowWatchVideoPanel_coins",
                          "ClosePanel_WatchVideoCoins",
                          "ShowWatchVideoPanel_VC",
                          "ClosePanel_WatchVideoVC",
                          "MainMenuNext_BtnClick",
                          "right",
                          "Left",
                          "weaponBtnClick3",
                          "BuyBtnClick",
                          "Buy_byVC",
                          "WeaponsNext_BtnClick",
                          "Mode_BtnClick1",
                          "modeNextBtn",
                          "ModeTab_BtnClick2",
                          "LevelBtn_Click0",
                          "Back_BtnClick",
                          "Mode_BtnClick3",
                          "modeNextBtn",
                          "ModeToWeaponSelection",
                          "weaponBtnClick0"};
    for (const char* button : road) EXPECT_EQ(ClicksOf(button), 1) << button;
    // Play starts the level: the click goes with it.
    Click("WeaponsNext_BtnClick");
    Click("Mode_BtnClick1");
    Click("modeNextBtn");
    EXPECT_EQ(ClicksOf("LevelNext_BtnClick"), 1) << "LevelNext_BtnClick";
}

TEST_F(MenuSounds, TheGatesButtonsClick) {
    StartOnline();
    ReachabilityChecker::Shared().SetForced(ReachabilityForce::Offline);
    EXPECT_EQ(ClicksOf("MainMenuNext_BtnClick"), 1);
    ASSERT_TRUE(Active("InternetConnectivity_Panel"));
    EXPECT_EQ(ClicksOf("continueBtnClick"), 1);
    EXPECT_EQ(ClicksOf("SkipBtnClick"), 1);
    ReachabilityChecker::Shared().SetForced(ReachabilityForce::Online);
}

TEST_F(MenuSounds, TheConsentFormsButtonsClick) {
    std::vector<std::string> opened;
    Application::SetUrlHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    StartOnline();
    Click("Setting_BtnClick");
    Run("click ChangeConsent_BtnClick");
    const std::string form = "Services/ConsentForm/ConsentPanel";
    for (int f = 0; f < 600 && Status("active " + form) != "ok true"; ++f) {
        Runtime::Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Status("active " + form), "ok true");
    EXPECT_EQ(ClicksOf("ConsentPrivacy_BtnClick"), 1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ClicksOf("ConsentDecline_BtnClick"), 1);
}

TEST_F(MenuSounds, TheSplashsButtonsClick) {
    Application::SetUrlHandler([](const std::string&) { return true; });
    BootOptions o = Options();
    o.firstScene = "Splash";
    Prefs::Open(*o.prefsPath);  // the ad choice made on an earlier run: only the splash's panel asks
    Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
    Prefs::Close();
    std::ostringstream err;
    ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
    driver = std::make_unique<HeadlessDriver>();
    Runtime::Frames(3);
    EXPECT_EQ(ClicksOf("PrivacyPolicy"), 1);
    EXPECT_EQ(ClicksOf("ConsentPanelOkBTn"), 1);
}

}  // namespace
}  // namespace rw::test
