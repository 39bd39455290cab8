#pragma once
// How many levels each mode's table holds, and the stored progress through them. The level data is
// the one source of a mode's length: whoever reads the tables sets the counts here, and the progress,
// the mode bars, the level list and the HUD's Next read them, so a level added to the data unlocks,
// plays and counts like the others. Main thread only.
#include <string>

namespace rw {

class ModeLevels {
public:
    ModeLevels() = delete;

    // Levels in `mode`'s table, >= 0; 0 for a mode outside 0..3 or before any table was set.
    static int Count(int mode);
    // `count` >= 0 levels in `mode`'s table (0..3); other modes are ignored.
    static void SetCount(int mode, int count);
    // The most levels any mode holds.
    static int Largest();

    // The stored progress key of `mode`: "LEVELS_COMPLETED_DUCK" + mode.
    static std::string Key(int mode);
    // The highest unlocked level index of `mode`, 0 when none is stored. A stored value outside the
    // mode's table (below 0, past its last level, not a whole number) is repaired in the store with
    // one log line; with no table known nothing is repaired and 0 comes back.
    static int Unlocked(int mode);
};

}  // namespace rw
