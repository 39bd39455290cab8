// The level scripts of data/scripts played by the game itself: HeadlessDriver::Main with the real
// boot and scenes, a fresh settings file, and the flags each script's header names. Each script
// ends by asking for the completion panel and the stored reward; the replies and the settings file
// left behind say whether the level was won.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "tests/support/SceneKit.h"

namespace rw::test {
namespace {

struct Playthrough {
    const char* script;
    int mode;
    const char* completedKey;  // the mode's unlock counter, 1 after a first win of level 0
    int kills;
    const char* completedEvent;
    int level = 0;
    int stored = 1;            // the unlock counter after the run
    int cutSceneEndings = -1;  // completing cut-scene ends ("CutSceneComplete"); -1: not counted
};

// Coins and diamonds of a first win: the level's 2000 plus 200 coins and 5 diamonds a kill.
int Coins(int kills) { return 2000 + 200 * kills; }
int Diamonds(int kills) { return 5 * kills; }

class LevelScript : public ::testing::TestWithParam<Playthrough> {
protected:
    void SetUp() override {
        // Of this process alone: other checkouts may run the same test at the same time.
        dir_ = ScratchFolder("rw-playthrough", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The analytics store goes under the user's data folder; keep this run's out of the real one.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg) oldXdg_ = xdg;
        hadXdg_ = xdg != nullptr;
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        if (Prefs::IsInstalled()) Prefs::Close();
        if (hadXdg_) setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        Log::SetEcho(true);
        std::filesystem::remove_all(dir_);
    }

    // Runs the script as `reedwater --headless` would; the exit status.
    int Run(const Playthrough& p) {
        scriptPath_ = Application::DataPath(std::string("scripts/") + p.script);
        prefsPath_ = (dir_ / "prefs.db").string();
        std::vector<std::string> args = {"--headless",
                                         "--seed",
                                         "7",
                                         "--prefs",
                                         prefsPath_,
                                         "--mode",
                                         std::to_string(p.mode),
                                         "--level",
                                         std::to_string(p.level),
                                         "--weapon",
                                         "7",
                                         "--script",
                                         scriptPath_};
        std::istringstream none;
        std::ostringstream out, err;
        int status = HeadlessDriver::Main(CommandLine::Parse(args), none, out, err);
        err_ = err.str();
        Pair(out.str());
        return status;
    }

    // Each command line of the script with its status line (the scripts ask for no log lines).
    void Pair(const std::string& output) {
        std::ifstream script(scriptPath_);
        std::istringstream replies(output);
        for (std::string line; std::getline(script, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::string reply;
            while (std::getline(replies, reply) && reply.rfind("log ", 0) == 0) {}
            replied_.emplace_back(line, reply);
        }
    }

    std::string ReplyTo(const std::string& command) const {
        for (const auto& [line, reply] : replied_)
            if (line == command) return reply;
        ADD_FAILURE() << "the script has no line \"" << command << "\"";
        return "";
    }

    static int EventCount(const std::string& event) {
        std::ifstream in(analytics::ProgressionAnalytics::StorePath());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find("\"" + event + "\"") != std::string::npos;
        return n;
    }

    std::filesystem::path dir_;
    std::string scriptPath_, prefsPath_, err_, oldXdg_;
    bool hadXdg_ = false;
    std::vector<std::pair<std::string, std::string>> replied_;
};

TEST_P(LevelScript, PlaysFromLoadToCompletionWithEveryCommandAnsweredOk) {
    const Playthrough& p = GetParam();
    ASSERT_EQ(Run(p), 0) << err_;
    ASSERT_FALSE(replied_.empty());
    for (const auto& [line, reply] : replied_) EXPECT_EQ(reply.rfind("ok", 0), 0u) << line << " -> " << reply;
    EXPECT_EQ(replied_.back().first, "quit") << "the run ended before the script did";

    EXPECT_EQ(ReplyTo("get GameManager.EnemiesKilledCounter"), "ok " + std::to_string(p.kills));
    EXPECT_EQ(ReplyTo("get GameManager.LevelCompleted"), "ok true");
    EXPECT_EQ(ReplyTo("active CompletePanel"), "ok true");
    EXPECT_EQ(ReplyTo(std::string("pref ") + p.completedKey), "ok int " + std::to_string(p.stored));
    if (p.cutSceneEndings >= 0) {
        EXPECT_EQ(LogCount("CutSceneComplete"), p.cutSceneEndings);
    }

    // What the run left in its settings file, read back as the next start would.
    Prefs::Open(prefsPath_);
    EXPECT_EQ(Prefs::GetInt(p.completedKey, 0), p.stored);
    // Only the first completion of the tutorial's fifth level finishes the training.
    if (p.mode == 0) {
        EXPECT_EQ(Prefs::GetInt("ACHIEVEMENTCompleteAllLevelsOfHuntingTrainingMode", 0), p.level == 4 ? 1 : 0);
    }
    EXPECT_EQ(Prefs::GetInt("TOTAL_COINS_DUCK", 0), Coins(p.kills));
    EXPECT_EQ(Prefs::GetInt("TOTAL_DIAMONDS_DUCK", 0), Diamonds(p.kills));
    EXPECT_EQ(EventCount(p.completedEvent), 1);
}

TEST_P(LevelScript, TheSameSeedPlaysTheSameRun) {
    const Playthrough& p = GetParam();
    ASSERT_EQ(Run(p), 0) << err_;
    const auto first = replied_;
    replied_.clear();
    std::filesystem::remove(prefsPath_);
    ASSERT_EQ(Run(p), 0) << err_;
    EXPECT_EQ(replied_, first);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScript,
                         ::testing::Values(Playthrough{"duck_hunting_0.txt", 1, "LEVELS_COMPLETED_DUCK1", 5,
                                                       "Duck_Hunting_mode_level_0_Completed"},
                                           Playthrough{"birds_hunting_0.txt", 2, "LEVELS_COMPLETED_DUCK2", 6,
                                                       "Birds_Hunting_mode_level_0_Completed"}),
                         [](const ::testing::TestParamInfo<Playthrough>& info) {
                             return info.param.mode == 1 ? "DuckHunting" : "BirdsHunting";
                         });

// The story: each level the newest unlocked one, so its first completion counts. Level 4 ends
// through its closing cut-scenes, once; level 5's car exit only takes the player out of the car and
// the jet-ski ride's end completes it, so two completing ends and one completion; the last level
// unlocks nothing further.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, LevelScript,
    ::testing::Values(
        Playthrough{"tutorial_0.txt", 0, "LEVELS_COMPLETED_DUCK0", 3, "Tutorial_mode_level_0_Completed", 0, 1, 0},
        Playthrough{"tutorial_1.txt", 0, "LEVELS_COMPLETED_DUCK0", 3, "Tutorial_mode_level_1_Completed", 1, 2, 0},
        Playthrough{"tutorial_2.txt", 0, "LEVELS_COMPLETED_DUCK0", 5, "Tutorial_mode_level_2_Completed", 2, 3, 0},
        Playthrough{"tutorial_3.txt", 0, "LEVELS_COMPLETED_DUCK0", 5, "Tutorial_mode_level_3_Completed", 3, 4, 0},
        Playthrough{"tutorial_4.txt", 0, "LEVELS_COMPLETED_DUCK0", 6, "Tutorial_mode_level_4_Completed", 4, 5, 1},
        Playthrough{"tutorial_5.txt", 0, "LEVELS_COMPLETED_DUCK0", 0, "Tutorial_mode_level_5_Completed", 5, 5, 2}),
    [](const ::testing::TestParamInfo<Playthrough>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace rw::test
