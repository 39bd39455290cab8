#pragma once
// One headless run as `reedwater --headless` makes it (the real start-up, a settings file of its
// own, the data folder), its script on standard input; the replies, one per command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/SceneKit.h"

namespace rw::test {

class AutoPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dir_ = ScratchFolder("rw-autoplay", name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The analytics store goes under the user's data folder; keep this run's out of the real one.
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        Log::SetEcho(false);
    }
    void TearDown() override {
        if (Prefs::IsInstalled()) Prefs::Close();
        Log::SetEcho(true);
        std::filesystem::remove_all(dir_);
    }

    // Runs `script` in `mode` at `level` with weapon number `weapon`; the replies that are not log
    // lines, in order, and the exit status in `status`.
    std::vector<std::string> Run(int mode, int level, int weapon, const std::string& script) {
        const std::vector<std::string> args = {"--headless",
                                               "--seed",
                                               "7",
                                               "--prefs",
                                               (dir_ / "prefs.db").string(),
                                               "--mode",
                                               std::to_string(mode),
                                               "--level",
                                               std::to_string(level),
                                               "--weapon",
                                               std::to_string(weapon)};
        std::istringstream in(script);
        std::ostringstream out, err;
        status = HeadlessDriver::Main(CommandLine::Parse(args), in, out, err);
        errors = err.str();
        std::vector<std::string> replies;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("log ", 0) != 0) replies.push_back(line);
        return replies;
    }

    int status = -1;
    std::string errors;
    std::filesystem::path dir_;
};

}  // namespace rw::test
