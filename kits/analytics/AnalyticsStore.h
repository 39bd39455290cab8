#pragma once
// An append-only store of events, one JSON line per event, in a file of the user's data folder.
// Every line goes out in one append, so a reader running beside the game sees whole lines; a
// reader skips a last line that has no end yet.
#include <string>
#include <vector>

namespace rw::analytics {

class AnalyticsStore {
public:
    // `path` is created (with its folder) on the first append; an empty path keeps nothing.
    explicit AnalyticsStore(std::string path) : path_(std::move(path)) {}

    // Appends `line` (one JSON object, no line break) and a line break. Returns false, with a log
    // line, when the file cannot be written; the game goes on.
    bool Append(const std::string& line);
    const std::string& path() const { return path_; }

    // The complete lines of a store, oldest first; a missing file reads as none.
    static std::vector<std::string> ReadLines(const std::string& path);

private:
    std::string path_;
    bool warned_ = false;  // one log line per store, not one per event
};

}  // namespace rw::analytics
