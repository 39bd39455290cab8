#pragma once
// Plain-text diagnostic lines. Every line goes to standard error (unless muted) and to an in-memory
// capture that tests and the headless driver read. Safe to call from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // Lines logged since the last Drain, oldest first; the capture is emptied.
    static std::vector<std::string> Drain();
    // Lines logged since the last Drain, left in place.
    static std::vector<std::string> Peek();
    // True when a captured line contains `part`.
    static bool Contains(std::string_view part);
    static void Clear();
    // Quiet standard error (the capture still records), e.g. in tests that log on purpose.
    static void SetEcho(bool echo);
};

}  // namespace rw
