/*
 * Forwards progression events to the shared backend under the service name "progression", which
 * both recording and the path lookup must use alike. The initialised flag only limits the trace to
 * one line and answers isInitialized; recording does not check it.
 */
#include "kits/analytics/ProgressionAnalytics.h"

#include "engine/core/Log.h"
#include "kits/analytics/AnalyticsBackend.h"

namespace rw::analytics {
namespace {
bool gInitialized = false;
}

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value cast from outside the enum; an empty string here would make the
    // line's status null.
    return "?";
}

void ProgressionAnalytics::Configure(const AnalyticsSettings& settings) { AnalyticsBackend::Get().Configure(settings); }

void ProgressionAnalytics::Initialize() {
    if (gInitialized) return;
    gInitialized = true;
    Log::Trace("Analytics: progression service initialised, store " + StorePath());
}

bool ProgressionAnalytics::isInitialized() { return gInitialized; }

void ProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& name) {
    AnalyticsBackend::Get().Record("progression", StatusName(status), name);
}

std::string ProgressionAnalytics::StorePath() { return AnalyticsBackend::Get().StorePath("progression"); }

}  // namespace rw::analytics
