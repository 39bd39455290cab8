#pragma once
// The event-analytics service: named events. Main thread. Each event is one line of the store
// "analytics-events.jsonl" (status null) and, when a collector is set, one HTTP post.
// Configured together with the progression service (ProgressionAnalytics::Configure).
#include <string>

namespace rw::analytics {

class EventAnalytics {
public:
    static void LogEvent(const std::string& name);
    static std::string StorePath();
};

}  // namespace rw::analytics
