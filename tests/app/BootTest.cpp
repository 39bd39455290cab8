// Whole runs through the driver's Main: start-up, the services, and the ads command.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "engine/core/Log.h"

namespace rw {
namespace {

struct RunResult {
    std::string out, err;
    int status;
};

RunResult RunMain(std::vector<std::string> args, const std::string& script) {
    auto prefs = std::filesystem::temp_directory_path() / ("reedwater-boot-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(prefs);
    args.insert(args.begin(), {"--headless", "--prefs", prefs.string()});
    std::istringstream in(script);
    std::ostringstream out, err;
    Log::SetEcho(false);
    int status = HeadlessDriver::Main(CommandLine::Parse(args), in, out, err);
    Log::SetEcho(true);
    for (auto* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) std::filesystem::remove(prefs.string() + suffix);
    return {out.str(), err.str(), status};
}

TEST(Boot, AdsLoadInSimulatedTimeAndTheStateLineShowsThem) {
    RunResult r = RunMain({}, "ads\nseconds 14\nads\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string before, waited, after;
    std::getline(lines, before);
    std::getline(lines, waited);
    std::getline(lines, after);
    EXPECT_EQ(before, "ok init=0 banner=0 rect=0 interstitial=0 rewarded=0 appOpen=0 appOpenAdCounter=0 cover=0");
    EXPECT_EQ(after, "ok init=1 banner=1 rect=0 interstitial=1 rewarded=1 appOpen=1 appOpenAdCounter=0 cover=0");
}

TEST(Boot, APlayerWhoseProgressCannotBeSavedIsToldOnceOnScreen) {
    RunResult saving = RunMain({}, "frames 2\nactive NoticeText\n");
    EXPECT_EQ(saving.out, "ok\nok false\n");

    // A folder where the file should be: nothing can be kept there.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("reedwater-boot-folder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::istringstream in("frames 2\nactive NoticeText\ntext NoticeLabel\nseconds 6.1\nactive NoticeText\n");
    std::ostringstream out, err;
    Log::SetEcho(false);
    const int status = HeadlessDriver::Main(CommandLine::Parse({"--headless", "--prefs", folder.string()}), in, out,
                                            err);
    Log::SetEcho(true);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(),
              "ok\nok true\nok Progress cannot be saved on this device. It is kept until the game closes.\nok\n"
              "ok false\n");
}

TEST(Boot, OfflineLoadsNothing) {
    RunResult r = RunMain({"--offline"}, "seconds 14\nads\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("banner=0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("interstitial=0 rewarded=0 appOpen=0"), std::string::npos) << r.out;
}

TEST(Boot, ABadFillFileStopsTheRunNamingFileLineAndField) {
    auto bad = std::filesystem::temp_directory_path() / "reedwater-bad-fill.json";
    {
        std::ofstream f(bad);
        f << "{\n  \"testMode\": \"yes\"\n}\n";
    }
    RunResult r = RunMain({"--ads", bad.string()}, "ads\n");
    std::filesystem::remove(bad);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(bad.string() + ":2: field testMode"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace rw
