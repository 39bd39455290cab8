// The connectivity gate as the player meets it: play on the main menu while offline opens it, and
// its countdown, continue and skip are pressed through the menu's own buttons.
#include <fstream>

#include "engine/platform/ReachabilityChecker.h"
#include "game/services/InternetConnectivity_Check.h"
#include "tests/content/menu/MenuTest.h"
#include "tests/support/AnalyticsEvents.h"

namespace rw::test {
namespace {

// Drives the offline gate through the menu's own buttons and checks what each way out of it leaves
// behind. One test runs a table of cases, each a fresh boot with its own profile, fill file and
// log; the other follows a single run past a skip. The fixture forces reachability, rewrites the
// fill file to decide whether the consent step starts the ad network, and counts those starts in
// the log. The skip flag is static and outlives a boot, so it has to be cleared between cases and
// after each test.
class MenuGate : public MenuTest {
protected:
    void TearDown() override {
        InternetConnectivity_Check::skipInternet = false;
        MenuTest::TearDown();
    }
    static void SetOnline(bool online) {
        ReachabilityChecker::Shared().SetForced(online ? ReachabilityForce::Online : ReachabilityForce::Offline);
    }
    // A consent service that cannot be reached leaves the ad network to the gate.
    void ConsentReachable(bool reachable) {
        // Read only once, before the first rewrite, so every later call edits the original text
        // and an error inserted for one case cannot carry over into the next.
        if (fill_.empty()) {
            std::ifstream in(dir_ / "fill.json");
            std::stringstream text;
            text << in.rdbuf();
            fill_ = text.str();
        }
        std::string fill = fill_;
        const std::string from = "\"consent\": {";
        const size_t at = fill.find(from);
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_NE(at, std::string::npos) << "the fill file has no consent entry";
        // The inserted text ends in a comma, so the consent object must already hold at least one
        // member for the result to stay valid JSON.
        if (!reachable) fill.insert(at + from.size(), "\"updateError\": \"Consent service unreachable.\", ");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a following Start.
        std::ofstream(dir_ / "fill.json") << fill;
    }
    static int NetworkStarts() {
        int n = 0;
        // Only a line equal to the whole message counts, and the total runs from the last
        // Log::Clear.
        for (const std::string& l : Log::Peek()) n += l == "Adapter: ReedwaterLocal is initialized.";
        return n;
    }

    std::string fill_;  // as the fixture wrote it
};

TEST_F(MenuGate, PlayOfflineOpensTheGateAndItsCountdownContinueAndSkipLeadOn) {
    enum class Then { Nothing, GoOnline, Skip, PressAgain };
    struct Case {
        const char* name;
        bool onlineAtPress;  // when the gate's button is pressed; play itself is pressed offline
        bool adsReady;       // the consent step started the network before the gate opened
        Then atHalfway;      // 1.5 s after the press
        bool open;
        const char* heading;
        const char* caption;
        bool skipShown;  // on screen: a closed gate shows nothing
        bool weaponScreen;
        int onEvents, skipEvents, networkStarts;
        bool skipInternet;
    };
    // clang-format off
    const Case cases[] = {
        {"offline: countdown, then no connection", false, false, Then::Nothing,
         true, "SORRY NO CONNECTION FOUND.", "Recheck Connection", true, false, 0, 0, 0, false},
        {"online during the countdown: found, still waits for a press", false, false, Then::GoOnline,
         true, "CONNECTION FOUND SUCCESSFULLY", "Continue", false, false, 0, 0, 0, false},
        {"skip during the countdown", false, false, Then::Skip,
         false, "PLEASE CONNECT TO THE INTERNET TO PLAY", "4", false, true, 0, 1, 0, true},
        {"press again during the countdown: the button is off", false, false, Then::PressAgain,
         true, "SORRY NO CONNECTION FOUND.", "Recheck Connection", true, false, 0, 0, 0, false},
        {"continue online starts the ad network", true, false, Then::Nothing,
         false, "PLEASE CONNECT TO THE INTERNET TO PLAY", "Connect", false, true, 1, 0, 1, false},
        {"continue online with the network ready starts it no more", true, true, Then::Nothing,
         false, "PLEASE CONNECT TO THE INTERNET TO PLAY", "Connect", false, true, 1, 0, 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProfile();
        // Stored events are counted per case, so those of the case before must go.
        std::filesystem::remove_all(dir_ / "analytics");
        Log::Clear();
        // TearDown runs once, after the whole table; without this the skip case would let the next
        // one past the gate.
        InternetConnectivity_Check::skipInternet = false;
        ConsentReachable(c.adsReady);
        Start();
        SetOnline(false);
        Seconds(1);
        // Both continue-online cases end with one start. Here the ready case already has its one,
        // so an unchanged total at the end proves that continue added none.
        ASSERT_EQ(NetworkStarts(), c.adsReady ? 1 : 0);
        Click("MainMenuNext_BtnClick");
        ASSERT_TRUE(Active("InternetConnectivity_Panel"));
        EXPECT_FALSE(Active("SkipBtnClick"));
        EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
        SetOnline(c.onlineAtPress);
        Run("click continueBtnClick");
        // A press while online closes the gate at once, leaving no countdown to interrupt.
        if (!c.onlineAtPress && c.atHalfway != Then::Nothing) {
            Seconds(1.5f);
            if (c.atHalfway == Then::GoOnline) SetOnline(true);
            if (c.atHalfway == Then::Skip) Run("click SkipBtnClick");
            if (c.atHalfway == Then::PressAgain) {
                // This check carries the case: a countdown restarted at 1.5 s would end at 6.5 s,
                // before the state is read at 7.5 s, and look the same.
                EXPECT_NE(Status("click continueBtnClick").find("not interactable"), std::string::npos);
            }
        }
        Seconds(6);  // past the data's 5-second countdown
        EXPECT_EQ(Active("InternetConnectivity_Panel"), c.open);
        // Names differing only in case are different objects: headingText is the gate's heading,
        // HeadingText the menu's title.
        EXPECT_EQ(Run("text headingText"), c.heading);
        // A closed gate keeps its last caption. Skipped 1.5 s into the 5-second countdown it still
        // reads 4 six seconds later, so the countdown stopped with it.
        EXPECT_EQ(Run("text ButtonText"), c.caption);
        EXPECT_EQ(Active("SkipBtnClick"), c.skipShown);
        EXPECT_EQ(Run("text HeadingText"), c.weaponScreen ? "WEAPON SELECTION" : "MAIN MENU");
        EXPECT_EQ(Active("WeaponSelection"), c.weaponScreen);
        ExpectStoredEvents("Internet_Connection_On_Click", c.onEvents);
        ExpectStoredEvents("Skip_Internet_Click", c.skipEvents);
        EXPECT_EQ(NetworkStarts(), c.networkStarts);
        EXPECT_EQ(Run("get MainMenuController.skipInternet"), c.skipInternet ? "true" : "false");
        GameBoot::Shutdown();
    }
}

// Reachability stays forced offline throughout, so only the remembered skip can let play through,
// first after going back and then after the menu is reloaded.
TEST_F(MenuGate, AfterASkipPlayGoesStraightThroughForTheRestOfTheRun) {
    Start();
    SetOnline(false);
    Click("MainMenuNext_BtnClick");
    Run("click continueBtnClick");
    Run("click SkipBtnClick");
    Seconds(1);
    EXPECT_EQ(Run("text HeadingText"), "WEAPON SELECTION");
    Click("Back_BtnClick");
    EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
    Click("MainMenuNext_BtnClick");
    EXPECT_FALSE(Active("InternetConnectivity_Panel"));
    EXPECT_EQ(Run("text HeadingText"), "WEAPON SELECTION");
    Reload();
    Click("MainMenuNext_BtnClick");
    EXPECT_FALSE(Active("InternetConnectivity_Panel"));
}

}  // namespace
}  // namespace rw::test
