/*
 * Checks that WifiOperations passes on what the installed WifiBridge answers and turns a failed
 * call into false. One test installs a scripted bridge; the other runs with none installed and
 * reads the log instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/WifiBridge.h"
#include "game/services/WifiOperations.h"

namespace rw::test {
namespace {

// A phone's bridge as a test sets it: each call answers `answer` (empty: the call failed).
struct ScriptedWifi : WifiBridge {
    std::optional<bool> answer;
    bool lastSet = false;
    std::optional<bool> IsWifiEnabled() override { return answer; }
    std::optional<bool> SetWifiEnabled(bool enabled) override {
        lastSet = enabled;
        return answer;
    }
};

TEST(WifiOperations, AnswersWhatTheBridgeSaysAndFalseWhenItsCallFails) {
    auto bridge = std::make_shared<ScriptedWifi>();
    WifiBridge::Install(bridge);
    const std::optional<bool> answers[] = {true, false, std::nullopt};
    // The three answers should come out as true, false and false: a caller cannot tell "off" from
    // "the call failed".
    for (auto a : answers) {
        bridge->answer = a;
        EXPECT_EQ(WifiOperations::isWifiEnabled(), a.value_or(false));
        EXPECT_EQ(WifiOperations::setWifiEnabled(true), a.value_or(false));
        EXPECT_TRUE(bridge->lastSet);
    }
    // The bridge is shared by the whole process, so it is removed here; the desktop test below
    // relies on that.
    WifiBridge::Install(nullptr);
}

TEST(WifiOperations, TheDesktopHasNoWifiManagerAndSaysWhatAPhoneWouldDo) {
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_FALSE(WifiOperations::isWifiEnabled());
    EXPECT_FALSE(WifiOperations::setWifiEnabled(false));
    EXPECT_TRUE(Log::Contains("Wi-Fi: a phone would ask its Wi-Fi manager"));
    EXPECT_TRUE(Log::Contains("Wi-Fi: a phone would switch Wi-Fi off"));
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rw::test
