/*
 * Converts between calendar text, calendar fields and a count of UTC ticks. Parse splits the text
 * and leaves range checks to FromLocal, which turns the fields into days, then ticks, and
 * subtracts the offset; ToRoundTrip adds the offset back and runs the same steps in reverse. The
 * stored ticks stay between 0 and kMaxTicks: FromLocal refuses a moment outside that range, while
 * addition and FromUnixSeconds stop at its ends.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rw {

namespace {

constexpr int64_t kUnixEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01
constexpr int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;
// One tick short of 3,652,059 whole days. This is about a third of the int64_t range, which leaves
// room to add an offset without overflow.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Counts years from March, so the leap day falls at the end of the year and the month lengths
    // before it follow one pattern. 1970-01-01 becomes year 1969, day 306: era 4, yoe 369, doe
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // 153 is the length of five months from March on; the rounding yields each month's start:
    // March 0, April 31, May 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month, day;
};

// Inverse of daysFromCivil, through the same March-based years and 400-year eras of 146097 days.
Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. The last term
    // matters only on an era's final day: doe 146096 gives 145999 / 365 = 399, where without it
    // the year would come out as 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous March-based year, so they get the year
    // back.
    return {yoe + era * 400 + (m <= 2), m, d};
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table; FromLocal tests the month before calling.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Rounds down where plain division rounds towards zero. At tick 0 with offset -60 the local time
// is negative: this gives day -1 at 23:00, not day 0 with a negative hour.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A cursor over the text with the small reads the parser needs.
struct Reader {
    std::string_view s;
    size_t i = 0;
    bool done() const { return i >= s.size(); }
    // Yields '\0' at the end, so take() simply fails there without a bounds check of its own.
    char peek() const { return done() ? '\0' : s[i]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++i;
        return true;
    }
    // Exactly `n` digits.
    std::optional<int> digits(size_t n) {
        // A failed read leaves `i` where it was.
        if (i + n > s.size()) return std::nullopt;
        int v = 0;
        for (size_t k = 0; k < n; ++k) {
            const char c = s[i + k];
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            v = v * 10 + (c - '0');
        }
        i += n;
        return v;
    }
};

std::optional<int> readOffset(Reader& r, int offsetIfNone) {
    if (r.done()) return offsetIfNone;
    if (r.take('Z') || r.take('z')) return 0;
    const char sign = r.peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    ++r.i;
    const auto hh = r.digits(2);
    if (!hh) return std::nullopt;
    int mm = 0;
    if (!r.done()) {
        // The colon is optional, so "+0130" and "+01:30" read alike. Once anything follows the
        // hours, two minute digits are required: "+01:" is refused.
        r.take(':');
        const auto m = r.digits(2);
        if (!m || *m > 59) return std::nullopt;
        mm = *m;
    }
    const int minutes = *hh * 60 + mm;
    // Also catches oversized hours: "+14:00" is 840 and passes, "+14:01" does not.
    if (minutes > DateTime::MaxOffsetMinutes) return std::nullopt;
    return sign == '-' ? -minutes : minutes;
}

}  // namespace

DateTime DateTime::MaxValue() { return {kMaxTicks, 0}; }

DateTime DateTime::FromUnixSeconds(double seconds, int offsetMinutes) {
    const double t = std::floor(seconds * TicksPerSecond) + static_cast<double>(kUnixEpochDays * TicksPerDay);
    // Limits the value while it is still a double, since casting one outside the int64_t range is
    // undefined.
    const int64_t ticks = t <= 0 ? 0 : t >= static_cast<double>(kMaxTicks) ? kMaxTicks : static_cast<int64_t>(t);
    return DateTime(ticks, 0).AtOffset(offsetMinutes);
}

std::optional<DateTime> DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, int offsetMinutes) {
    // The month test must precede daysInMonth. A second of 60 is refused, so leap seconds cannot
    // be read.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
        fractionTicks >= TicksPerSecond || std::abs(offsetMinutes) > MaxOffsetMinutes)
        return std::nullopt;
    const int64_t days = daysFromCivil(year, month, day) + kUnixEpochDays;
    const int64_t local = days * TicksPerDay + (hour * 3600 + minute * 60 + second) * TicksPerSecond + fractionTicks;
    const int64_t utc = local - offsetMinutes * kTicksPerMinute;
    // Valid fields can still fall outside the range once the offset is applied: 0001-01-01 00:00
    // at +60 lies an hour before tick 0.
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return DateTime(utc, offsetMinutes);
}

DateTime DateTime::AtOffset(int offsetMinutes) const {
    return DateTime(ticks_, std::clamp(offsetMinutes, -MaxOffsetMinutes, MaxOffsetMinutes));
}

DateTime DateTime::operator+(Ticks d) const {
    const int64_t n = d.count();
    int64_t t;
    // Compares against the room left instead of adding first, so the sum cannot overflow. The
    // smallest int64_t is tested separately below because it has no positive counterpart.
    if (n > 0 && ticks_ > kMaxTicks - n) t = kMaxTicks;
    else if (n < 0 && (n == std::numeric_limits<int64_t>::min() || ticks_ < -n))
        t = 0;
    else
        t = ticks_ + n;
    return DateTime(t, offsetMinutes_);
}

std::string DateTime::ToRoundTrip() const {
    const int64_t local = ticks_ + offsetMinutes_ * kTicksPerMinute;
    const int64_t days = floorDiv(local, TicksPerDay);
    const int64_t inDay = local - days * TicksPerDay;
    const Civil c = civilFromDays(days - kUnixEpochDays);
    const int64_t secs = inDay / TicksPerSecond;
    // The sign is printed apart from the size, because -30 / 60 is 0 and would lose it; -30 is
    // written "-00:30".
    const int offset = std::abs(offsetMinutes_);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                  static_cast<long long>(c.year), c.month, c.day, static_cast<long long>(secs / 3600),
                  static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60),
                  static_cast<long long>(inDay % TicksPerSecond), offsetMinutes_ < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, int offsetIfNone) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader r{text};
    const auto year = r.digits(4);
    if (!year || !r.take('-')) return std::nullopt;
    const auto month = r.digits(2);
    if (!month || !r.take('-')) return std::nullopt;
    const auto day = r.digits(2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // A date alone means midnight. If no time follows, an offset may still come straight after the
    // date, as in "2026-12-25Z".
    if (!r.done() && (r.take('T') || r.take('t') || r.take(' '))) {
        const auto h = r.digits(2);
        if (!h || !r.take(':')) return std::nullopt;
        const auto m = r.digits(2);
        if (!m) return std::nullopt;
        hour = *h, minute = *m;
        if (r.take(':')) {
            const auto s = r.digits(2);
            if (!s) return std::nullopt;
            second = *s;
            if (r.take('.') || r.take(',')) {
                // The first digit is worth 1,000,000 ticks and each later one a tenth of that, so
                // ".5" adds 5,000,000. From the eighth digit on the scale is 0, which cuts the
                // rest.
                int64_t scale = TicksPerSecond / 10;
                size_t n = 0;
                for (; std::isdigit(static_cast<unsigned char>(r.peek())); ++r.i, ++n) {
                    fraction += (r.peek() - '0') * scale;
                    scale /= 10;
                }
                if (n == 0) return std::nullopt;
            }
        }
    }
    const auto offset = readOffset(r, offsetIfNone);
    // Leftover text refuses the whole input, so "Zx" at the end does not pass as "Z".
    if (!offset || !r.done()) return std::nullopt;
    return FromLocal(*year, *month, *day, hour, minute, second, fraction, *offset);
}

double Hours(DateTime::Ticks d) { return static_cast<double>(d.count()) / DateTime::TicksPerHour; }

DateTime::Ticks HoursTicks(double hours) {
    const double t = hours * DateTime::TicksPerHour;
    // Half the int64_t range keeps the cast defined and lets the result be negated without
    // overflow. 1.5 hours gives 54,000,000,000 ticks.
    const double lim = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    return DateTime::Ticks(static_cast<int64_t>(std::clamp(t, -lim, lim)));
}

}  // namespace rw
