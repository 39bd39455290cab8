#pragma once
// The device's date and time as the game sees it. Normally the system clock in the device's time
// zone; tests and the driver's `clock` command may set it (a moment, or a shift), the way a player
// sets the phone's clock, and tests may freeze it so that every run is the same run. Any thread.
#include <cstdint>

#include "engine/platform/DateTime.h"

namespace rw {

class DeviceClock {
public:
    DeviceClock() = delete;

    static DateTime Now();
    // From now on the clock reads `moment` and runs on from it, in `moment`'s offset.
    static void Set(const DateTime& moment);
    // Moves the clock by `d` (a frozen clock stays frozen).
    static void Shift(DateTime::Ticks d);
    // Stops the clock at `moment` until Set, Shift or UseDeviceTime.
    static void Freeze(const DateTime& moment);
    // Back to the system clock and zone.
    static void UseDeviceTime();
    // Raised by every Set, Shift, Freeze and UseDeviceTime: readers that keep their own running copy
    // of the clock re-read it when this changes.
    static uint64_t changes();

    // The system clock, in the system's zone.
    static DateTime SystemNow();
};

}  // namespace rw
