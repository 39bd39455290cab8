/*
 * Checks timestamps as text, as instants and as readings of the device clock. Most inputs pass
 * through one helper that parses ISO text and reports a failure, so the tests state their moments
 * as text. The clock is shared by the whole process, so its test goes back to device time at the
 * end.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/DeviceClock.h"

using namespace rw;

namespace {

// EXPECT rather than ASSERT, because gtest's ASSERT macros return void and this function returns a
// value. Bad text marks the test failed and yields a default DateTime.
DateTime At(const char* text) {
    const auto t = DateTime::Parse(text);
    EXPECT_TRUE(t) << text;
    return t.value_or(DateTime{});
}

}  // namespace

TEST(DateTime, RoundTripTextReadsBackToTheSameMomentAndOffset) {
    for (const char* text : {"2026-12-25T03:01:00.0000000+00:00", "0001-01-01T00:00:00.0000000+00:00",
                             "9999-12-31T23:59:59.9999999+00:00", "2024-02-29T12:34:56.1234567-09:30",
                             "1969-12-31T23:59:59.9999999+14:00", "2026-03-29T01:59:59.5000000-14:00"}) {
        const DateTime t = At(text);
        EXPECT_EQ(t.ToRoundTrip(), text);
        EXPECT_EQ(DateTime::Parse(t.ToRoundTrip()), t);
        // Equality looks at the instant alone, as the AtOffset check further down shows, so the
        // offset is compared by itself.
        EXPECT_EQ(DateTime::Parse(t.ToRoundTrip())->offsetMinutes(), t.offsetMinutes());
    }
}

TEST(DateTime, ParseIsTolerantOfCommonIsoFormsAndRejectsTheRest) {
    const DateTime ref = At("2026-12-25T03:01:00.0000000+00:00");
    // Each form names 03:01 UTC: 04:01 at +0100 is one hour less, and 22:01 on the 24th at -05:00
    // is five hours more. A digit past the seventh decimal is dropped, and a missing offset counts
    // as zero.
    for (const char* same : {"2026-12-25T03:01:00Z", "2026-12-25t03:01:00z", " 2026-12-25 03:01:00+00:00 ",
                             "2026-12-25T04:01:00+0100", "2026-12-25T05:01+02", "2026-12-24T22:01:00.000-05:00",
                             "2026-12-25T03:01:00,00000000001Z", "2026-12-25T03:01"})
        EXPECT_EQ(DateTime::Parse(same), ref) << same;
    EXPECT_EQ(DateTime::Parse("2026-12-25")->ToRoundTrip(), "2026-12-25T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::Parse("2026-12-25T05:01:00", 120), ref);  // no offset: read at the given one
    // The last date is well formed, but at +01:00 its instant falls an hour before year 1 begins
    // in UTC.
    for (const char* bad :
         {"", "garbage", "2026-13-01", "2026-02-29T00:00:00Z", "2026-12-25T24:00:00Z", "2026-12-25T03:60:00Z",
          "2026-12-25T03:01:61Z", "2026-12-25T03:01:00+15:00", "2026-12-25T03:01:00.Z", "2026-12-25T03:01:00Zjunk",
          "26-12-25", "0000-01-01T00:00:00Z", "0001-01-01T00:00:00+01:00", "\xff\xfe"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, ArithmeticIsOnTheInstantSoZoneAndSummerTimeChangesMoveNothing) {
    // In UTC these are 23:30 on the 28th and 01:30 on the 29th: two hours apart, though the wall
    // clocks differ by three.
    const DateTime winter = At("2026-03-29T00:30:00+01:00");
    const DateTime summer = At("2026-03-29T03:30:00+02:00");  // the clocks went forward at 02:00
    EXPECT_DOUBLE_EQ(Hours(summer - winter), 2.0);
    EXPECT_EQ(winter.AtOffset(14 * 60), winter);
    EXPECT_EQ(winter.AtOffset(14 * 60).ToRoundTrip(), "2026-03-29T13:30:00.0000000+14:00");
    EXPECT_EQ((winter + HoursTicks(25)).ToRoundTrip(), "2026-03-30T01:30:00.0000000+01:00");
    EXPECT_EQ((At("2024-02-28T12:00:00Z") + HoursTicks(24)).ToRoundTrip(), "2024-02-29T12:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::MinValue() - HoursTicks(1), DateTime::MinValue());  // saturates, never wraps
    EXPECT_EQ(DateTime::MaxValue() + HoursTicks(1), DateTime::MaxValue());
    EXPECT_GT(DateTime::MaxValue() - DateTime::MinValue(), DateTime::Ticks(0));
}

TEST(DeviceClock, TestsAndTheDriverSetFreezeAndShiftIt) {
    const uint64_t before = DeviceClock::changes();
    const DateTime moment = At("2026-12-25T03:01:00+05:30");
    DeviceClock::Freeze(moment);
    EXPECT_EQ(DeviceClock::Now(), moment);
    EXPECT_EQ(DeviceClock::Now().offsetMinutes(), 330);
    DeviceClock::Shift(-HoursTicks(72));
    EXPECT_EQ(DeviceClock::Now(), moment - HoursTicks(72));
    DeviceClock::Set(moment);  // runs on from the moment set
    const DateTime::Ticks drift = DeviceClock::Now() - moment;
    EXPECT_GE(drift.count(), 0);
    EXPECT_LT(Hours(drift), 1.0 / 60);
    // Freeze, Shift and Set must each count, so the counter rises by at least three.
    EXPECT_GT(DeviceClock::changes(), before + 2);
    DeviceClock::UseDeviceTime();
    EXPECT_LT(std::abs(Hours(DeviceClock::Now() - DeviceClock::SystemNow())), 1.0 / 60);
    EXPECT_GT(DeviceClock::Now(), At("2020-01-01T00:00:00Z"));
}
