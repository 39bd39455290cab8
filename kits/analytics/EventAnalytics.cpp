/*
 * Passes named events to the shared backend under the service name "events", with no status.
 */
#include "kits/analytics/EventAnalytics.h"

#include "kits/analytics/AnalyticsBackend.h"

namespace rw::analytics {

void EventAnalytics::LogEvent(const std::string& name) { AnalyticsBackend::Get().Record("events", "", name); }

std::string EventAnalytics::StorePath() { return AnalyticsBackend::Get().StorePath("events"); }

}  // namespace rw::analytics
