/*
 * Writes each analytics record as one JSON line to a local store and, when a collector is set,
 * posts the same line there. Configure builds the stores and the collector from the settings, and
 * Record calls it on first use if nobody has.
 */
#include "kits/analytics/AnalyticsBackend.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Json.h"

namespace rw::analytics {
namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps only the part below a second: 1234567 ms leaves 567, printed as .567
    // after the seconds.
    int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

}  // namespace

AnalyticsBackend& AnalyticsBackend::Get() {
    static AnalyticsBackend backend;
    return backend;
}

void AnalyticsBackend::Configure(const AnalyticsSettings& settings) {
    settings_ = settings;
    progression_ = std::make_unique<AnalyticsStore>(StorePath("progression"));
    events_ = std::make_unique<AnalyticsStore>(StorePath("events"));
    // Resetting here also leaves no collector when the new settings name none.
    collector_.reset();  // joins the old collector's thread first
    if (!settings_.collector.empty())
        collector_ = std::make_unique<AnalyticsCollector>(settings_.collector, settings_.postTimeoutSeconds);
}

std::string AnalyticsBackend::StorePath(const std::string& service) const {
    // An empty folder gives an empty path; a folder "logs" gives "logs/analytics-events.jsonl" for
    // the events store.
    std::string folder = settings_.ResolvedFolder();
    return folder.empty() ? std::string() : folder + "/analytics-" + service + ".jsonl";
}

// Any service other than "progression" goes to the events store, with its own name kept in the
// line. An empty status is written as JSON null, not as an empty string.
void AnalyticsBackend::Record(const std::string& service, const std::string& status, const std::string& name) {
    if (!progression_) Configure(settings_);
    std::string line = "{\"time\":" + Json::Quote(UtcNow()) + ",\"service\":" + Json::Quote(service) +
                       ",\"status\":" + (status.empty() ? std::string("null") : Json::Quote(status)) +
                       ",\"name\":" + Json::Quote(name) + "}";
    (service == "progression" ? progression_ : events_)->Append(line);
    if (collector_) collector_->Post(line);
}

}  // namespace rw::analytics
