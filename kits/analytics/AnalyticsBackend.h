#pragma once
// What the two analytics services share: the settings, one local store per service and the
// optional collector. Internal to the kit; the game talks to ProgressionAnalytics and EventAnalytics.
#include <memory>
#include <string>

#include "kits/analytics/AnalyticsCollector.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/AnalyticsStore.h"

namespace rw::analytics {

class AnalyticsBackend {
public:
    static AnalyticsBackend& Get();

    void Configure(const AnalyticsSettings& settings);
    // Writes one event line to `service`'s store and, when a collector is set, posts it.
    // `status` empty: the line's status is null (named events have none).
    void Record(const std::string& service, const std::string& status, const std::string& name);
    std::string StorePath(const std::string& service) const;
    AnalyticsCollector* collector() { return collector_.get(); }

private:
    AnalyticsSettings settings_;
    std::unique_ptr<AnalyticsStore> progression_, events_;
    std::unique_ptr<AnalyticsCollector> collector_;
};

}  // namespace rw::analytics
