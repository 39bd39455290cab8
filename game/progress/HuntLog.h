#pragma once
// The hunt under way: the shots fired since the level started, handed to the journal when it ends.
// Main thread; times in game seconds.
#include <cstdint>

#include "game/progress/HuntJournal.h"

namespace rw {

class HuntLog {
public:
    // A new hunt of `level` of `mode` starts now; the shots of any earlier one are dropped.
    static void Start(int mode, int level, float now);
    // Nothing is kept while no hunt is under way (the menu's landscape, a finished level).
    static void Shot(ShotRecord shot);
    static bool active() { return active_; }
    static const HuntRecord& current() { return hunt_; }
    // The hunt as it ended at `now` (`at` the wall clock), and no hunt under way afterwards.
    static HuntRecord Finish(bool completed, float now, int64_t at);
    static void Clear();

private:
    static inline HuntRecord hunt_;
    static inline float startedAt_ = 0;
    static inline bool active_ = false;
};

}  // namespace rw
