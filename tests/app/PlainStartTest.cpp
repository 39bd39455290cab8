// How a run starts from its command line: a plain start is the player's (the splash, then the menu
// 12 s later); a start in a level goes straight there and refuses a level its mode does not hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "content/boot/GameBoot.h"
#include "game/progress/ModeLevels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace rw {
namespace {

// A started game is process-wide state, so a test that starts twice must call Shutdown in between,
// and the fixture ends whatever is still running.
class PlainStart : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("reedwater-plain-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Log::SetEcho(false);
    }
    // Shutdown comes before the directory is removed, so the run ends while its preference file
    // still exists. It is also called after tests that have already shut down, so a repeated call
    // must do no harm.
    void TearDown() override {
        GameBoot::Shutdown();
        Log::SetEcho(true);
        std::filesystem::remove_all(dir_);
    }
    std::vector<std::string> Args(std::vector<std::string> more) const {
        // The common flags go in front and leave the caller's in their order. The path is the same
        // for the whole test, which lets a second start find what the first one stored.
        more.insert(more.begin(), {"--headless", "--prefs", (dir_ / "prefs.db").string()});
        return more;
    }
    // For commands that must succeed. Where an error is a possible answer, the tests call
    // ExecuteLine themselves.
    std::string Run(HeadlessDriver& d, const std::string& line) {
        std::optional<DriverReply> r = d.ExecuteLine(line);
        EXPECT_TRUE(r && r->ok()) << line;
        return r ? r->StatusLine() : "";
    }
    std::filesystem::path dir_;
};

TEST_F(PlainStart, AFreshProfileReachesTheMenuTwelveSecondsAfterTheSplash) {
    std::ostringstream err;
    ASSERT_TRUE(GameBoot::Start(CommandLine::Parse(Args({})).bootOptions(true), err)) << err.str();
    // Until the menu scene is built, a stand-in tells that the hand-over happened.
    if (!SceneManager::IsRegistered("MainMenu"))
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuStandIn"); });
    HeadlessDriver driver;
    Run(driver, "frames 2");
    EXPECT_EQ(Run(driver, "scenes"), "ok Splash");
    EXPECT_EQ(Run(driver, "active ConsentPanel"), "ok true");  // a fresh profile is asked
    EXPECT_EQ(Run(driver, "active LoadingPanel"), "ok true");
    // With the two frames above this makes about 11.83 s, just short of the 12 s hand-over; the
    // next 0.3 s brings it to about 12.13 s.
    Run(driver, "seconds 11.8");
    EXPECT_EQ(Run(driver, "scenes"), "ok Splash");
    Run(driver, "seconds 0.3");
    // Compares the start only, so further scenes listed after MainMenu do not matter.
    EXPECT_EQ(Run(driver, "scenes").rfind("ok MainMenu", 0), 0u);
    std::optional<DriverReply> splash = driver.ExecuteLine("active SplashCanvas");
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->ok()) << "the splash is gone with its scene";
}

TEST_F(PlainStart, AcceptingTheConsentIsStoredAndNotAskedAgain) {
    {
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(CommandLine::Parse(Args({})).bootOptions(true), err)) << err.str();
        HeadlessDriver driver;
        Run(driver, "frames 2");
        Run(driver, "click ConsentPanelOkBTn");
        EXPECT_EQ(Run(driver, "active ConsentPanel"), "ok false");
        EXPECT_EQ(Run(driver, "pref CosentPanel"), "ok int 1");
        // Ends the first run, so the second start has to learn of the consent from the preference
        // file.
        GameBoot::Shutdown();
    }
    std::ostringstream err;
    ASSERT_TRUE(GameBoot::Start(CommandLine::Parse(Args({})).bootOptions(true), err)) << err.str();
    HeadlessDriver driver;
    Run(driver, "frames 2");
    EXPECT_EQ(Run(driver, "active LoadingPanel"), "ok true");
    std::optional<DriverReply> consent = driver.ExecuteLine("active ConsentPanel");
    ASSERT_TRUE(consent);
    // Either a panel that is off or an error because there is no such object will do; only a
    // visible panel fails.
    EXPECT_NE(consent->StatusLine(), "ok true");
}

TEST_F(PlainStart, AStartInALevelGoesStraightToItAndRefusesALevelTheModeLacks) {
    {
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(
            CommandLine::Parse(Args({"--mode", "1", "--level", "0", "--weapon", "1"})).bootOptions(true), err))
            << err.str();
        HeadlessDriver driver;
        Run(driver, "frames 2");
        EXPECT_EQ(Run(driver, "scenes").rfind("ok GamePlay", 0), 0u);
        GameBoot::Shutdown();
    }
    const int count = ModeLevels::Count(1);
    // With no levels, count - 1 below would be -1 and not a level at all.
    ASSERT_GT(count, 0);
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Levels count from 0, so count is the first one refused and count - 1 the last accepted: with
    // 10 levels, 10 exits with 2 and 9 with 0. The case with 99 holds while mode 0 has at most 99
    // levels.
    const Case cases[] = {{{"--mode", "1", "--level", std::to_string(count)}, 2},
                          {{"--mode", "0", "--level", "99"}, 2},
                          {{"--mode", "1", "--level", std::to_string(count - 1)}, 0}};
    for (const Case& c : cases) {
        // Ends an accepted run at once, so its status reflects the start alone.
        std::istringstream in("quit\n");
        std::ostringstream out, err;
        const int status = HeadlessDriver::Main(CommandLine::Parse(Args(c.args)), in, out, err);
        // args[3] is the level number, so the cases must keep the order --mode, value, --level,
        // value.
        EXPECT_EQ(status, c.status) << c.args[3] << ": " << err.str();
        if (c.status == 2) {
            EXPECT_NE(err.str().find("--level " + c.args[3]), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("usage: reedwater"), std::string::npos) << err.str();
        }
    }
}

}  // namespace
}  // namespace rw
