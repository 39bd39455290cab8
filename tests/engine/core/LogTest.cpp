/*
 * Checks what the log sends to standard error against what it keeps for Drain and Contains. The
 * first test calls the log functions through a pointer, so one loop covers several levels. Echo
 * and trace echo outlast a test, so both tests put them back.
 */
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
