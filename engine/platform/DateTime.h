#pragma once
// A moment of the device's calendar: an instant (100-nanosecond ticks since 0001-01-01 00:00 UTC) and
// the local offset from UTC in force there. Arithmetic and comparison work on the instant, so a
// time-zone or daylight-saving change moves no moment; the offset only decides how it is written.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

class DateTime {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerHour = 3600 * TicksPerSecond;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // Local offsets the calendar accepts, in minutes (UTC-14:00 .. UTC+14:00).
    static constexpr int MaxOffsetMinutes = 14 * 60;

    // 0001-01-01T00:00:00 UTC.
    DateTime() = default;
    static DateTime MinValue() { return {}; }
    // 9999-12-31T23:59:59.9999999 UTC.
    static DateTime MaxValue();
    // Seconds since 1970-01-01 UTC (fractions kept to the tick), shown at `offsetMinutes`.
    static DateTime FromUnixSeconds(double seconds, int offsetMinutes);
    // A calendar date and time read at `offsetMinutes`; nullopt when a field is out of range.
    static std::optional<DateTime> FromLocal(int year, int month, int day, int hour, int minute, int second,
                                             int64_t fractionTicks, int offsetMinutes);

    int64_t ticks() const { return ticks_; }
    int offsetMinutes() const { return offsetMinutes_; }
    // The same instant shown at another offset (clamped to the accepted range).
    DateTime AtOffset(int offsetMinutes) const;

    // Moves the instant, saturating at MinValue and MaxValue.
    DateTime operator+(Ticks d) const;
    DateTime operator-(Ticks d) const { return *this + (-d); }
    Ticks operator-(const DateTime& other) const { return Ticks(ticks_ - other.ticks_); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // The round-trip text form, culture-independent: "2026-12-25T03:01:00.0000000+01:00".
    std::string ToRoundTrip() const;
    // Reads the round-trip form and the common ISO 8601 variants: 'T', 't' or a space between date
    // and time, 0 to 7 fraction digits (more are cut to the tick), "Z", "+hh:mm", "+hhmm" or "+hh",
    // surrounding blanks. Without an offset the moment is read at `offsetIfNone`. nullopt for
    // anything else, including out-of-range fields.
    static std::optional<DateTime> Parse(std::string_view text, int offsetIfNone = 0);

private:
    DateTime(int64_t ticks, int offsetMinutes) : ticks_(ticks), offsetMinutes_(offsetMinutes) {}
    int64_t ticks_ = 0;
    int offsetMinutes_ = 0;
};

// `d` in hours (and fractions), for texts and tests.
double Hours(DateTime::Ticks d);
DateTime::Ticks HoursTicks(double hours);

}  // namespace rw
