/*
 * Tests the panel that holds the player back when there is no internet, by pressing its buttons
 * and stepping frames with the reachability forced on or off. Pressing the connection button
 * offline starts a countdown that ends in a found or not-found result; pressing it online closes
 * the panel, calls MainMenuNext and makes sure the ad network is started. Skip closes it as well
 * and sets skipInternet. The fixture builds on the ads fixture, so the manager and network behind
 * the gate are the ones used in the ads tests.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Ui.h"
#include "game/services/InternetConnectivity_Check.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "tests/game/services/AdsTestSupport.h"
#include "tests/support/AnalyticsEvents.h"

namespace rw::test {
namespace {

constexpr int kSecond = 60;  // headless frames

// The gate as a scene would hold it: heading, the connection button with its caption, the skip
// button and the countdown bar, under a panel that starts inactive.
class GateTest : public AdsTest {
protected:
    // The base set-up comes first because it resets the world and forces the reachability online;
    // going offline before it would be undone. The process id in the folder name keeps test
    // processes running at the same time out of each other's events.
    void SetUp() override {
        AdsTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("rw-gate-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        analytics::AnalyticsSettings settings;
        settings.folder = folder_.string();
        analytics::ProgressionAnalytics::Configure(settings);
        InternetConnectivity_Check::skipInternet = false;
        nextCalls = 0;
        InternetConnectivity_Check::MainMenuNext = [this] { ++nextCalls; };
        SetOnline(false);
        DeferActivation defer;
        // This local hides the base fixture's panel, which remains the ad cover.
        GameObject* panel = GameObject::Create("InternetConnectivity_Panel");
        panel->SetActive(false);
        gate = panel->AddComponent<InternetConnectivity_Check>();
        gate->TimerForRecheck = 3;
        gate->headingText = GameObject::Create("headingText", panel)->AddComponent<Text>();
        gate->headingText->text = "NO INTERNET";
        GameObject* connect = GameObject::Create("continueBtnClick", panel);
        gate->Connection_btn = connect->AddComponent<Button>();
        gate->ButtonText = GameObject::Create("ButtonText", connect)->AddComponent<Text>();
        gate->ButtonText->text = "Connect";
        gate->SkipBTn = GameObject::Create("SkipBtnClick", panel)->AddComponent<Button>();
        gate->fillerImage = GameObject::Create("fillerImage", panel)->AddComponent<Image>();
        gate->fillerImage->type = Image::Type::Filled;
        gate->fillerImage->SetFillAmount(0);
    }
    // MainMenuNext is static and its lambda holds this fixture's address, so it is cleared before
    // the fixture goes away. skipInternet is static too and would otherwise carry over into the
    // next test.
    void TearDown() override {
        InternetConnectivity_Check::MainMenuNext = nullptr;
        InternetConnectivity_Check::skipInternet = false;
        AdsTest::TearDown();
        std::filesystem::remove_all(folder_);
    }
    static void SetOnline(bool online) {
        ReachabilityChecker::Shared().SetForced(online ? ReachabilityForce::Online : ReachabilityForce::Offline);
    }
    // The frame after activation lets the gate do its opening work before a test presses anything.
    void Open() {
        gate->gameObject()->SetActive(true);
        Runtime::Frame();
    }
    bool IsOpen() const { return gate->gameObject()->activeSelf(); }
    bool SkipShown() const { return gate->SkipBTn->gameObject()->activeSelf(); }
    // Each initialisation logs this adapter line once, and set-up clears the log, so the count
    // covers the current case alone.
    int AdNetworkStarts() const { return LogCount("Adapter: local is initialized."); }
    static int LogCount(const std::string& text) {
        int n = 0;
        for (const std::string& l : Log::Peek()) n += l.find(text) != std::string::npos;
        return n;
    }

    InternetConnectivity_Check* gate = nullptr;
    int nextCalls = 0;
    std::filesystem::path folder_;
};

TEST_F(GateTest, TheFirstOpeningHidesSkipAndKeepsTheScenesCaptions) {
    Open();
    EXPECT_FALSE(SkipShown());
    // Taken from TimerForRecheck, which the fixture sets to 3.
    EXPECT_EQ(gate->retryCounter(), 3);
    EXPECT_EQ(gate->headingText->text, "NO INTERNET");
    EXPECT_EQ(gate->ButtonText->text, "Connect");
}

TEST_F(GateTest, TheOfflineCountdownCountsOncePerSecondAndFillsTheBar) {
    Open();
    gate->continueBtnClick();
    EXPECT_TRUE(SkipShown());
    EXPECT_FALSE(gate->Connection_btn->interactable);
    // The bar is one step ahead of the seconds gone: at the press, caption 3 already shows 1/3,
    // and caption 1 shows a full bar for the last second before the result.
    const std::pair<const char*, float> ticks[] = {{"3", 1 / 3.0f}, {"2", 2 / 3.0f}, {"1", 1.0f}};
    for (auto [caption, fill] : ticks) {
        EXPECT_EQ(gate->ButtonText->text, caption);
        EXPECT_NEAR(gate->fillerImage->fillAmount(), fill, 1e-5f);
        EXPECT_EQ(gate->headingText->text, "NO INTERNET");
        Runtime::Frames(kSecond);
    }
    // Two spare frames let the result land after the third full second.
    Runtime::Frames(2);
    EXPECT_EQ(gate->headingText->text, "SORRY NO CONNECTION FOUND.");
    EXPECT_EQ(gate->ButtonText->text, "Recheck Connection");
    EXPECT_TRUE(SkipShown());
    EXPECT_TRUE(gate->Connection_btn->interactable);
}

// What each way through the gate leaves behind, four seconds after the first press.
TEST_F(GateTest, CountdownContinueAndSkip) {
    // Acts only on rows that press while offline, since an online press closes the gate at once
    // and leaves no countdown to interrupt.
    enum class Then { Nothing, GoOnline, Skip, PressAgain };
    struct Case {
        const char* name;
        bool onlineAtPress;
        bool adsReady;   // the network reported ready before the gate opened
        Then atHalfway;  // 1.5 s after the press
        bool open;
        const char* heading;
        const char* caption;
        bool skipShown;
        // Counts are exact: a second MainMenuNext call, a repeated event or another network start
        // fails the row.
        int nextCalls, onEvents, skipEvents, networkStarts;
        bool skipInternet;
    };
    // clang-format off
    const Case cases[] = {
        {"offline: countdown, then no connection", false, false, Then::Nothing,
         true, "SORRY NO CONNECTION FOUND.", "Recheck Connection", true, 0, 0, 0, 0, false},
        {"online during the countdown: found, still waits for a press", false, false, Then::GoOnline,
         true, "CONNECTION FOUND SUCCESSFULLY", "Continue", false, 0, 0, 0, 0, false},
        {"skip during the countdown", false, false, Then::Skip,
         false, "NO INTERNET", "2", true, 1, 0, 1, 0, true},
        {"press again during the countdown: the button is off", false, false, Then::PressAgain,
         true, "SORRY NO CONNECTION FOUND.", "Recheck Connection", true, 0, 0, 0, 0, false},
        {"continue online starts the ad network", true, false, Then::Nothing,
         false, "NO INTERNET", "Connect", false, 1, 1, 0, 1, false},
        {"continue online with the network ready starts it no more", true, true, Then::Nothing,
         false, "NO INTERNET", "Connect", false, 1, 1, 0, 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a fresh world, log and event folder, so no count leaks from one to the
        // next.
        SetUp();
        // The start made here is the one the row expects, so a total of 1 proves that the press
        // added none.
        if (c.adsReady) {
            manager->init_Ads();
            ASSERT_TRUE(FramesUntil([&] { return manager->isadInit; }));
        }
        Open();
        SetOnline(c.onlineAtPress);
        gate->continueBtnClick();
        if (!c.onlineAtPress && c.atHalfway != Then::Nothing) {
            // 90 frames is midway through the second tick, with caption 2 showing. That is why the
            // skip row ends on "2": closing the gate stops the countdown there.
            Runtime::Frames(kSecond * 3 / 2);
            if (c.atHalfway == Then::GoOnline) SetOnline(true);
            if (c.atHalfway == Then::Skip) gate->SkipBtnClick();
            // Click goes through the button, which is switched off during the countdown. Calling
            // continueBtnClick directly would bypass that check.
            if (c.atHalfway == Then::PressAgain) gate->Connection_btn->Click();
        }
        // 240 frames outlast the three-second countdown whichever step came before.
        Runtime::Frames(kSecond * 4);
        // The adapter report comes from the network's thread, so it is awaited in real time. Rows
        // expecting no start pass at once, and a start that should not have happened is caught by
        // the count below.
        ASSERT_TRUE(FramesUntil([&] { return c.networkStarts == 0 || AdNetworkStarts() >= c.networkStarts; }));
        Settle();
        EXPECT_EQ(IsOpen(), c.open);
        EXPECT_EQ(gate->headingText->text, c.heading);
        EXPECT_EQ(gate->ButtonText->text, c.caption);
        EXPECT_EQ(SkipShown(), c.skipShown);
        EXPECT_EQ(nextCalls, c.nextCalls);
        ExpectStoredEvents("Internet_Connection_On_Click", c.onEvents);
        ExpectStoredEvents("Skip_Internet_Click", c.skipEvents);
        EXPECT_EQ(AdNetworkStarts(), c.networkStarts);
        EXPECT_EQ(InternetConnectivity_Check::skipInternet, c.skipInternet);
        TearDown();
    }
    // The loop has torn down its last world, so this builds one for the fixture's own TearDown to
    // take apart.
    SetUp();
}

// Skip is hidden only on the first opening. After a failed countdown it stays visible when the
// gate is closed and opened again, as does the result heading.
TEST_F(GateTest, AReopenedGateShowsWhatItShowedWhenItClosed) {
    Open();
    gate->continueBtnClick();
    Runtime::Frames(kSecond * 4);
    gate->gameObject()->SetActive(false);
    Open();
    EXPECT_EQ(gate->headingText->text, "SORRY NO CONNECTION FOUND.");
    EXPECT_TRUE(SkipShown());
}

// No frame is stepped after the press, so the result must come within the call. The bar reads full
// although zero seconds leave nothing to divide it by.
TEST_F(GateTest, ZeroSecondsGivesTheResultAtOnce) {
    gate->TimerForRecheck = 0;
    Open();
    gate->continueBtnClick();
    EXPECT_EQ(gate->headingText->text, "SORRY NO CONNECTION FOUND.");
    EXPECT_FLOAT_EQ(gate->fillerImage->fillAmount(), 1);
    EXPECT_TRUE(gate->Connection_btn->interactable);
}

}  // namespace
}  // namespace rw::test
