/*
 * Produces the game's date and time from one mutex-guarded state: the system clock while nothing
 * is set, a fixed moment while frozen, or a stored moment plus the system time elapsed since. Set,
 * Shift, Freeze and UseDeviceTime change that state under the lock and raise a counter; Now
 * computes the reading afresh on each call.
 */
#include "engine/platform/DeviceClock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace rw {

namespace {

struct ClockState {
    std::mutex mutex;
    bool set = false;     // Set, Shift or Freeze in force
    bool frozen = false;  // `moment` stands still
    DateTime moment;      // frozen: the reading; running: the reading at `since`
    DateTime since;       // system instant when `moment` was taken
    std::atomic<uint64_t> changes{0};
};

ClockState& state() {
    static ClockState s;
    return s;
}

int systemOffsetMinutes(std::time_t t) {
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC, so 19800 gives 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// The current reading; the caller holds the lock.
DateTime readingLocked(ClockState& s) {
    if (!s.set) return DeviceClock::SystemNow();
    if (s.frozen) return s.moment;
    // With a moment of 10:00 taken when the system read 08:00, a call at 08:05 gives 10:05.
    return (s.moment + (DeviceClock::SystemNow() - s.since)).AtOffset(s.moment.offsetMinutes());
}

}  // namespace

DateTime DeviceClock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return DateTime::FromUnixSeconds(seconds, systemOffsetMinutes(std::chrono::system_clock::to_time_t(now)));
}

DateTime DeviceClock::Now() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return readingLocked(s);
}

void DeviceClock::Set(const DateTime& moment) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.set = true;
    s.frozen = false;
    s.moment = moment;
    s.since = SystemNow();
    ++s.changes;
}

void DeviceClock::Shift(DateTime::Ticks d) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // Folds in the time already run before the base moves. `frozen` is left alone, so a frozen
    // clock shifts and stays still.
    const DateTime now = readingLocked(s);
    s.moment = now + d;
    s.since = SystemNow();
    s.set = true;
    ++s.changes;
}

void DeviceClock::Freeze(const DateTime& moment) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.set = true;
    s.frozen = true;
    s.moment = moment;
    ++s.changes;
}

void DeviceClock::UseDeviceTime() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.set = false;
    s.frozen = false;
    ++s.changes;
}

// Atomic, so readers can poll it without the lock.
uint64_t DeviceClock::changes() { return state().changes.load(); }

}  // namespace rw
