#pragma once
// What a level's end keeps in the settings: the unlocks and achievement counters a win moves on, the
// hunt handed to the journal, and the backup taken after.
#include "game/progress/Achievements.h"
#include "game/progress/HuntJournal.h"

namespace rw {

class LevelRecord {
public:
    // A win of `level` in `mode` (whose table holds `levels`): the next level unlocked, the first
    // win of the newest level counted toward the mode's achievement.
    static void RecordWin(int mode, int level, int levels);
    // Hands the hunt under way to the journal; nothing when none is under way. `deerZone` gets
    // where its deer was struck (None when no deer was).
    static HuntOutcome RecordHunt(bool completed, float parSeconds, HitZone* deerZone);
    static void AddToAchievement(Achievements a, int amount);
    // A damaged settings file then costs the player at most the level being played.
    static void BackUp();
};

}  // namespace rw
