#include "app/driver/ServiceCommands.h"

#include <cctype>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "game/services/AdsManagerCustom.h"

namespace rw {

namespace {

// "+25h", "-3d", "+90m", "-30s": a signed whole number and a unit.
std::optional<DateTime::Ticks> clockShift(const std::string& text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    int64_t n = 0;
    size_t i = 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > 3'000'000'000) return std::nullopt;  // beyond any calendar
    }
    if (i == 1 || i + 1 != text.size()) return std::nullopt;
    int64_t unit;
    switch (text[i]) {
        case 's': unit = DateTime::TicksPerSecond; break;
        case 'm': unit = 60 * DateTime::TicksPerSecond; break;
        case 'h': unit = DateTime::TicksPerHour; break;
        case 'd': unit = DateTime::TicksPerDay; break;
        default: return std::nullopt;
    }
    // Past the calendar's span the product would overflow: such a shift saturates, as the clock
    // does at either end of the calendar.
    const int64_t ticks = n > std::numeric_limits<int64_t>::max() / unit ? std::numeric_limits<int64_t>::max()
                                                                         : n * unit;
    return DateTime::Ticks(text[0] == '-' ? -ticks : ticks);
}

}  // namespace

void AddServiceCommands(CommandRegistry& c) {
    c.Add("ads", "ads", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("ads");
        // StateLine starts with "ads"; the reply carries the rest.
        std::string line = AdsManagerCustom::StateLine();
        if (line.rfind("ads ", 0) == 0) line.erase(0, 4);
        return DriverReply::Ok(line);
    });
    // Moves the clock the game sees, as a player sets the device's clock or zone.
    c.Add("clock", "clock [MOMENT|+Nh|-Nd|+Nm|+Ns]", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() > 1) return c.UsageError("clock");
        if (cmd.argCount() == 1) {
            const std::string& a = cmd.arg(0);
            if (const auto shift = clockShift(a)) {
                DeviceClock::Shift(*shift);
            } else if (const auto moment = DateTime::Parse(a, DeviceClock::Now().offsetMinutes())) {
                DeviceClock::Set(*moment);
            } else {
                return DriverReply::Error("clock: not an ISO 8601 moment or a shift like +25h: " + a);
            }
        }
        return DriverReply::Ok(DeviceClock::Now().ToRoundTrip());
    });
}

}  // namespace rw
