#pragma once
// The progression-analytics service: progression events with a status and a name. Main thread.
// Each event is one line of the store "analytics-progression.jsonl" in the user's data folder
// and, when a collector is set, one HTTP post.
#include <string>

#include "kits/analytics/AnalyticsSettings.h"

namespace rw::analytics {

enum class ProgressionStatus { Start, Complete, Fail };
const char* StatusName(ProgressionStatus status);  // "Start", "Complete", "Fail"

class ProgressionAnalytics {
public:
    // Settings of both services; call once at start, before the first event. Until then the
    // stores live in the XDG default folder and nothing is posted.
    static void Configure(const AnalyticsSettings& settings);
    static void Initialize();
    static bool isInitialized();
    static void NewProgressionEvent(ProgressionStatus status, const std::string& name);
    static std::string StorePath();
};

}  // namespace rw::analytics
