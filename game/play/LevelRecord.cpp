/*
 * Stores what a finished level leaves behind. RecordWin derives both the achievement count and the
 * next unlock from one reading of the mode's progress, while RecordHunt closes the hunt's log and
 * passes it on to the journal.
 */
#include "game/play/LevelRecord.h"

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/play/ShotPlacement.h"
#include "game/progress/Balance.h"
#include "game/progress/GameMode.h"
#include "game/progress/HuntLog.h"
#include "game/progress/ModeLevels.h"
#include "game/progress/PrefKey.h"
#include "game/progress/Rewards.h"
#include "game/progress/StoredValue.h"

namespace rw {

void LevelRecord::RecordWin(int mode, int level, int levels) {
    if (mode < 0 || mode >= GameMode::Count) return;
    const std::string key = ModeLevels::Key(mode);
    if (levels == 0) return;
    // An empty table has returned above, as the upper bound here would be -1 for it.
    const int unlocked = StoredValue::Int(key, 0, 0, levels - 1);
    // The first win of the newest level counts, the mode's last one too (its progress stays put), so
    // an achievement of every level of a mode is reached by winning them.
    if (const auto wins = LevelWinsAchievement(mode); wins && level == unlocked) {
        const std::string counter = PrefKey::WithName(PrefKey::Achievement, *wins);
        Prefs::SetInt(counter, LevelsWonAfter(Prefs::GetInt(counter, 0), level));
    }
    const std::optional<int> after = LevelsCompletedAfter(mode, level, unlocked, levels);
    // No value means the win moves no progress: the stored number stays, and the training
    // achievement is not looked at.
    if (!after) return;
    Prefs::SetInt(key, *after);
    // With 5 training levels this holds once the progress reaches 4, the last level's index. It
    // stores a flag of 1, not a count.
    if (mode == GameMode::Tutorial && *after == levels - 1)
        Prefs::SetInt(PrefKey::WithName(PrefKey::Achievement, Achievements::CompleteAllLevelsOfHuntingTrainingMode), 1);
}

HuntOutcome LevelRecord::RecordHunt(bool completed, float parSeconds, HitZone* deerZone) {
    *deerZone = HitZone::None;
    if (!HuntLog::active()) return {};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const HuntRecord hunt = HuntLog::Finish(completed, Time::time(),
                                            std::chrono::duration_cast<std::chrono::seconds>(now).count());
    *deerZone = ShotPlacement::HuntDeerZone(hunt.shots);
    // The log is finished and the zone found by now, so without installed preferences only the
    // journal entry is skipped.
    if (!Prefs::IsInstalled()) return {};
    return HuntJournal::Record(Prefs::Store(), hunt, parSeconds);
}

void LevelRecord::AddToAchievement(Achievements a, int amount) {
    std::string key = PrefKey::WithName(PrefKey::Achievement, a);
    Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key, 0), amount));
}

void LevelRecord::BackUp() {
    if (Prefs::IsInstalled()) Prefs::Store().BackUp();
}

}  // namespace rw
