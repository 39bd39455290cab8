#pragma once
// The three stored balances (coins, diamonds, VC) and the operations on them that every menu screen
// shares. 32-bit, saturating. Main thread.
#include <string>
#include <string_view>

#include "game/economy/EconomyTuning.h"

namespace rw {

class Currencies {
public:
    Currencies() = delete;

    static std::string_view Key(Currency c);
    static int Balance(Currency c);
    // Stores the starting amount of each balance that has no entry yet; an entry, 0 too, stays.
    static void SeedStartingBalances(int coins, int diamonds, int vc);
    static void Add(Currency c, int amount);
    // Takes `price` (>= 0) when the balance covers it, which may leave exactly 0; otherwise changes
    // nothing and returns false.
    static bool Spend(Currency c, int price);
    // A balance as the header shows it, in at most five characters beside its icon: in full up to
    // 99999, then cut down (never rounded up) to three figures: "123K", "1.23M", "12.3M", "2.14B".
    // Below 0 (a damaged store) it shows as "0".
    static std::string ShortBalance(int amount);
    // The stored "WATCH_VIDEO_COUNTER": one more per call, up to 5.
    static void WatchVideoCounter();
};

}  // namespace rw
