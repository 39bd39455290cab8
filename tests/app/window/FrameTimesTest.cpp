/*
 * Checks the frame time statistics: the percentile rule on its own, then the summary line, which
 * reports the frames added so far and empties the collection for the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/FrameTimes.h"

namespace rw {
namespace {

TEST(FrameTimes, PercentilesAreNearestRank) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    struct Case { std::vector<double> values; double p, expected; };
    // The rank is p times the count, rounded up and at least 1: for {3, 1, 2} at 0.5, 1.5 becomes
    // 2, the second smallest. No values give 0.
    const Case cases[] = {
        {hundred, 0.5, 50}, {hundred, 0.99, 99}, {hundred, 1.0, 100}, {hundred, 0.0, 1},
        {{7}, 0.99, 7}, {{}, 0.5, 0}, {{3, 1, 2}, 0.5, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameTimes::Percentile(c.values, c.p), c.expected) << c.values.size() << " values, p " << c.p;
}

TEST(FrameTimes, ASummaryCoversTheFramesSinceTheLastOne) {
    FrameTimes t;
    for (double ms : {10.0, 12.0, 30.0, 11.0}) t.Add(ms);
    const std::string first = t.TakeSummary();
    // Of the sorted 10, 11, 12, 30 the median is the second, not the mean of the middle two. The
    // memory figure varies, so only the text before it is compared.
    EXPECT_EQ(first.rfind("frames=4 median_ms=11 p99_ms=30 max_ms=30 rss_MB=", 0), 0u) << first;
    EXPECT_EQ(t.count(), 0u);
    t.Add(5);
    EXPECT_EQ(t.TakeSummary().rfind("frames=1 median_ms=5 p99_ms=5 max_ms=5 ", 0), 0u);
    EXPECT_EQ(t.TakeSummary().rfind("frames=0 median_ms=0 ", 0), 0u);
}

}  // namespace
}  // namespace rw
