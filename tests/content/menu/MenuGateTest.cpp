// The connectivity gate as the player meets it: play on the main menu while offline opens it, and
// its countdown, continue and skip are pressed through the menu's own buttons.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/ReachabilityChecker.h"
#include "game/services/InternetConnectivity_Check.h"
#include "tests/content/menu/MenuTest.h"
#include "tests/support/AnalyticsEvents.h"

namespace rw::test {
namespace {

// Runs the real menu and presses its buttons by name, then reads the texts, active objects, stored
// events and log lines that result. Connectivity is either forced through the shared
// ReachabilityChecker or, in the last test, probed for real against a local port. The fill file is
// rewritten before boot to decide whether the ad network is already started when the gate opens.
// The skip flag and the checker outlive a single boot of the game, so the tests put back what they
// change there.
class MenuGate : public MenuTest {
protected:
    void TearDown() override {
        // The flag is static, so a skip pressed in one test would otherwise let play straight
        // through in the next.
        InternetConnectivity_Check::skipInternet = false;
        MenuTest::TearDown();
    }
    static void SetOnline(bool online) {
        ReachabilityChecker::Shared().SetForced(online ? ReachabilityForce::Online : ReachabilityForce::Offline);
    }
    // A consent service that cannot be reached leaves the ad network to the gate.
    void ConsentReachable(bool reachable) {
        // Read once and kept, so that later calls edit the fixture's own text. Reading the file
        // again would stack a second updateError on the first, and passing true could not restore
        // it.
        if (fill_.empty()) {
            std::ifstream in(dir_ / "fill.json");
            std::stringstream text;
            text << in.rdbuf();
            fill_ = text.str();
        }
        std::string fill = fill_;
        const std::string from = "\"consent\": {";
        const size_t at = fill.find(from);
        ASSERT_NE(at, std::string::npos) << "the fill file has no consent entry";
        // Goes in right after the opening brace; the trailing comma relies on another member
        // following in the consent entry.
        if (!reachable) fill.insert(at + from.size(), "\"updateError\": \"Consent service unreachable.\", ");
        std::ofstream(dir_ / "fill.json") << fill;
    }
    // Counts whole-line matches since the last Log::Clear, so a second start of the network would
    // show as 2.
    static int NetworkStarts() {
        int n = 0;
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
        // Heading and caption are read from a closed gate too, which keeps its last texts: a skip
        // 1.5 s into the countdown from 5 leaves the caption at "4".
        const char* heading;
        const char* caption;
        bool skipShown;  // on screen: a closed gate shows nothing
        bool weaponScreen;
        // networkStarts is the total for the case, including a start before the gate opened. With
        // adsReady it is 1 before the press and must still be 1 after it.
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
        // Stored events are counted below, so those of the previous case have to go first, as do
        // its log lines and its skip flag.
        std::filesystem::remove_all(dir_ / "analytics");
        Log::Clear();
        InternetConnectivity_Check::skipInternet = false;
        // Has to come before Start, so that the boot's consent step meets the edited file.
        ConsentReachable(c.adsReady);
        Start();
        SetOnline(false);
        Seconds(1);
        // Checks the precondition: after a second the consent step has started the network, or has
        // left it to the gate.
        ASSERT_EQ(NetworkStarts(), c.adsReady ? 1 : 0);
        Click("MainMenuNext_BtnClick");
        ASSERT_TRUE(Active("InternetConnectivity_Panel"));
        EXPECT_FALSE(Active("SkipBtnClick"));
        // HeadingText is the menu's title and headingText the gate's own; the names differ only in
        // the case of the first letter.
        EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
        SetOnline(c.onlineAtPress);
        Run("click continueBtnClick");
        // An online press closes the gate at once, so there is no countdown to interrupt.
        if (!c.onlineAtPress && c.atHalfway != Then::Nothing) {
            Seconds(1.5f);
            if (c.atHalfway == Then::GoOnline) SetOnline(true);
            if (c.atHalfway == Then::Skip) Run("click SkipBtnClick");
            if (c.atHalfway == Then::PressAgain) {
                EXPECT_NE(Status("click continueBtnClick").find("not interactable"), std::string::npos);
            }
        }
        // With the halfway step this makes 7.5 s since the press, without it 6 s; either way the
        // countdown has run out.
        Seconds(6);  // past the data's 5-second countdown
        EXPECT_EQ(Active("InternetConnectivity_Panel"), c.open);
        EXPECT_EQ(Run("text headingText"), c.heading);
        EXPECT_EQ(Run("text ButtonText"), c.caption);
        EXPECT_EQ(Active("SkipBtnClick"), c.skipShown);
        EXPECT_EQ(Run("text HeadingText"), c.weaponScreen ? "WEAPON SELECTION" : "MAIN MENU");
        EXPECT_EQ(Active("WeaponSelection"), c.weaponScreen);
        ExpectStoredEvents("Internet_Connection_On_Click", c.onEvents);
        ExpectStoredEvents("Skip_Internet_Click", c.skipEvents);
        EXPECT_EQ(NetworkStarts(), c.networkStarts);
        EXPECT_EQ(Run("get MainMenuController.skipInternet"), c.skipInternet ? "true" : "false");
        // The next case boots afresh with its own profile and fill file, so this run must end
        // first.
        GameBoot::Shutdown();
    }
}

// The game stays offline throughout, so only the remembered skip can explain play passing the
// gate, both after going back to the menu and after a reload.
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

// A port on this machine that refuses until Listen opens it: the network the probe asks for.
class LocalPort {
public:
    // The port is left at zero in the zeroed address, so the system picks a free one on loopback,
    // and getsockname reads back which. Holding the socket bound keeps the number reserved for the
    // whole test.
    LocalPort() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~LocalPort() { close(fd_); }
    // A bound TCP socket that isn't listening refuses connections. Once it listens, the system
    // completes the handshake itself, so a probe can connect without any accept here.
    void Listen() { EXPECT_EQ(listen(fd_, 8), 0); }
    int port = 0;

private:
    int fd_ = -1;
};

// The network comes back while the gate is up: the next press of "Recheck Connection" asks again
// and finds it, where the last answer would have said no connection on every press.
TEST_F(MenuGate, EachRecheckProbesTheNetworkAgain) {
    LocalPort network;
    Start();
    ReachabilityChecker& checker = ReachabilityChecker::Shared();
    // Lifts the forced answer, so that the probe's result decides.
    checker.SetForced(ReachabilityForce::None);
    checker.SetProbe({"127.0.0.1", network.port, 1.0});
    checker.Refresh(true);
    // Probes finish on their own time; waiting here settles the first, refused answer before play
    // is pressed.
    checker.WaitForProbes();
    ASSERT_FALSE(checker.isInternetAvailable());
    Click("MainMenuNext_BtnClick");
    ASSERT_TRUE(Active("InternetConnectivity_Panel"));
    // Two presses, because the first alone would not show that "Recheck Connection" probes again
    // rather than reusing the earlier answer.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        const uint32_t probes = checker.probesStarted();
        Run("click continueBtnClick");
        EXPECT_EQ(checker.probesStarted(), probes + 1);
        Seconds(6);
        EXPECT_EQ(Run("text headingText"), "SORRY NO CONNECTION FOUND.");
        EXPECT_EQ(Run("text ButtonText"), "Recheck Connection");
    }
    // Opened before the press, since it is the press that starts the probe.
    network.Listen();
    Run("click continueBtnClick");
    Seconds(6);
    EXPECT_EQ(Run("text headingText"), "CONNECTION FOUND SUCCESSFULLY");
    EXPECT_EQ(Run("text ButtonText"), "Continue");
    EXPECT_FALSE(Active("SkipBtnClick"));
    Click("continueBtnClick");
    EXPECT_EQ(Run("text HeadingText"), "WEAPON SELECTION");
    GameBoot::Shutdown();
    const PlatformSettings& s = Application::settings();
    // The checker is shared and this port closes with the test, so the configured probe is put
    // back for whatever runs next.
    checker.SetProbe({s.probeHost, s.probePort, s.probeTimeoutSeconds});
}

}  // namespace
}  // namespace rw::test
