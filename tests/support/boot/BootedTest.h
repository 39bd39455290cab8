#pragma once
// The start of every scenario fixture that boots the whole game: a scratch folder of the test's own
// (settings file, analytics, XDG_DATA_HOME), a quiet log, input and interface state cleared, normal
// time, and the boot options that keep a test off any configuration server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/boot/GameBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "tests/support/SceneKit.h"

namespace rw::test {

class BootedTest : public ::testing::Test {
protected:
    explicit BootedTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        dir_ = ScratchFolder(prefix_, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Nothing of a test run may land in the user's own data folder.
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        Log::SetEcho(false);
        Log::Clear();
        ResetInput();
        AudioMixer::Current().ClearPlayLog();
    }

    void TearDown() override {
        GameBoot::Shutdown();
        ResetInput();
        Log::SetEcho(true);
        std::filesystem::remove_all(dir_);
    }

    // No configuration server (the shipped ids stay), the scratch settings file, the tests' seed.
    BootOptions Options() const {
        BootOptions o;
        o.remoteConfig = "";
        o.prefsPath = (dir_ / "prefs.db").string();
        o.seed = 7;
        return o;
    }

    void ConfigureAnalytics() const {
        analytics::AnalyticsSettings a;
        a.folder = (dir_ / "analytics").string();
        analytics::ProgressionAnalytics::Configure(a);
    }

    std::filesystem::path dir_;

private:
    static void ResetInput() {
        Input::Reset();
        EventSystem::Reset();
        Time::SetTimeScale(1);
    }

    std::string prefix_;
};

}  // namespace rw::test
