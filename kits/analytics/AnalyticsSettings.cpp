/*
 * Reads the "analytics" section into settings, stopping at the first bad field, and separately
 * works out the store folder from the settings or the environment.
 */
#include "kits/analytics/AnalyticsSettings.h"

#include <cstdlib>

#include "engine/core/Json.h"

namespace rw::analytics {

AnalyticsSettings AnalyticsSettings::Load(const std::string& path) {
    Json root = Json::ParseFile(path);
    AnalyticsSettings s;
    const Json* a = root.find("analytics");
    if (!a) return s;
    if (!a->isObject()) a->fail("expected an object");
    s.folder = a->getString("folder", "");
    s.collector = a->getString("collector", "");
    s.postTimeoutSeconds = a->getFloat("postTimeoutSeconds", 5.0f);
    // rfind from position 0 matches only at the start, so this is a prefix test.
    if (!s.collector.empty() && s.collector.rfind("http://", 0) != 0 && s.collector.rfind("https://", 0) != 0)
        (*a)["collector"].fail("expected an http:// or https:// address");
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(s.postTimeoutSeconds > 0)) (*a)["postTimeoutSeconds"].fail("must be above 0");
    a->refuseUnread();  // the file's other sections belong to other readers
    return s;
}

std::string AnalyticsSettings::ResolvedFolder() const {
    if (!folder.empty()) return folder;
    // A relative XDG_DATA_HOME such as "data" is passed over and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/reedwater";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/reedwater" : std::string();
}

}  // namespace rw::analytics
