#pragma once
// Where the analytics services keep and send their events. Read once at start from
// data/services.json ("analytics"); tests set their own.
#include <string>

namespace rw::analytics {

struct AnalyticsSettings {
    // Folder of the local stores; empty: $XDG_DATA_HOME/reedwater (or ~/.local/share/reedwater).
    std::string folder;
    // HTTP collector that receives every event as a JSON POST; empty (the default) sends nothing.
    std::string collector;
    double postTimeoutSeconds = 5.0;  // real seconds, > 0

    // Throws rw::DataError naming file, line and field; missing fields keep their defaults.
    static AnalyticsSettings Load(const std::string& path);
    // `folder`, or the XDG default when it is empty; empty when there is neither an absolute
    // XDG_DATA_HOME nor a HOME (then nothing is kept, rather than files in the working folder).
    std::string ResolvedFolder() const;
};

}  // namespace rw::analytics
