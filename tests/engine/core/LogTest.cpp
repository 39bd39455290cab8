#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace rw::test {
namespace {

// Each case: what is logged, with trace echo on or off, and what standard error then shows.
struct EchoCase {
    void (*log)(std::string_view);
    bool traceEcho;
    std::string stderrText;
};

TEST(LogTest, TraceLinesAreCapturedButReachStandardErrorOnlyWhenAskedFor) {
    const EchoCase cases[] = {
        {&Log::Trace, false, ""},
        {&Log::Trace, true, "trace: got here\n"},
        {&Log::Info, false, "got here\n"},
        {&Log::Warning, false, "warning: got here\n"},
    };
    for (const EchoCase& c : cases) {
        Log::Clear();
        Log::SetTraceEcho(c.traceEcho);
        testing::internal::CaptureStderr();
        c.log("got here");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrText);
        EXPECT_EQ(Log::Drain(), std::vector<std::string>{"got here"});
    }
    Log::SetTraceEcho(false);
}

TEST(LogTest, MutedEchoQuietsTraceLinesToo) {
    // Trace echo is on, so only the muted general echo can explain an empty standard error. The
    // line is still captured.
    Log::SetEcho(false);
    Log::SetTraceEcho(true);
    testing::internal::CaptureStderr();
    Log::Trace("hide");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Log::Contains("hide"));
    Log::SetTraceEcho(false);
    Log::SetEcho(true);
    Log::Clear();
}

}  // namespace
}  // namespace rw::test

namespace rw {
namespace {

// A run that never drains the log keeps only its latest lines, so a long session's memory stays flat.
TEST(LogTest, ARunThatNeverDrainsKeepsOnlyItsLatestLines) {
    Log::SetEcho(false);
    Log::Clear();
    for (int i = 0; i < 50000; ++i) Log::Info("line " + std::to_string(i));
    const std::vector<std::string> kept = Log::Peek();
    EXPECT_LE(kept.size(), 2000u);
    EXPECT_GE(kept.size(), 1000u);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), "line 49999");
    EXPECT_EQ(kept.front(), "line " + std::to_string(50000 - kept.size()));
    Log::Clear();
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rw
