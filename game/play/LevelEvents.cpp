/*
 * Builds the analytics name of a level's start or end from a prefix picked by mode, and sends it.
 * A mode outside the table gives an empty name, which Send drops, so a caller can pass one
 * straight to the other unchecked.
 */
#include "game/play/LevelEvents.h"

#include "game/progress/GameMode.h"
#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"

namespace rw {

std::string LevelEvents::StartName(int mode, int level) {
    static const char* const kPrefix[] = {"Tutorial_mode_Selected_Level_", "Duck_Hunting_mode_Selected_Level_",
                                          "Birds_Hunting_mode_Selected_Level_", "Deer_Hunting_mode_Selected_Level_"};
    if (mode < 0 || mode >= GameMode::Count) return "";
    return kPrefix[mode] + std::to_string(level);
}

std::string LevelEvents::EndName(int mode, int level, bool completedLevel) {
    static const char* const kPrefix[] = {"Tutorial_mode_level_", "Duck_Hunting_mode_level_",
                                          "Birds_Hunting_mode_level_", "Deer_Hunting_mode_level_"};
    if (mode < 0 || mode >= GameMode::Count) return "";
    // Mode 1, level 3, won gives "Duck_Hunting_mode_level_3_Completed". The level goes in as it
    // is, without a range check.
    return kPrefix[mode] + std::to_string(level) + (completedLevel ? "_Completed" : "_failed");
}

void LevelEvents::Send(const std::string& name) {
    if (name.empty()) return;
    analytics::ProgressionAnalytics::NewProgressionEvent(analytics::ProgressionStatus::Start, name);
    analytics::EventAnalytics::LogEvent(name);
}

}  // namespace rw
