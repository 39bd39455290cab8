#pragma once
// Plain-text diagnostic lines. Every line goes to an in-memory capture that tests and the headless
// driver read, and to standard error unless muted; trace lines (a developer's "got here") reach
// standard error only when trace echo is on. Safe to call from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Log {
public:
    static void Trace(std::string_view line);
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
    // Trace lines on standard error too (off by default; SetEcho(false) still quiets them).
    static void SetTraceEcho(bool echo);
};

}  // namespace rw
