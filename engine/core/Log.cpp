/*
 * Sends each log line to standard error and to an in-memory capture. The four level methods differ
 * only in the prefix and trace flag they give Write, and the other methods read, empty or
 * configure what Write uses. One mutex guards the capture and both echo flags.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace rw {
namespace {
std::mutex gMutex;
std::vector<std::string> gCapture;
bool gEcho = true;
bool gTraceEcho = false;
// A long run never drains: only the latest lines are kept (about 200 kB), for the driver and tests.
constexpr size_t kMaxCapture = 2000;

// The prefix goes to standard error only; the capture stores the bare line, so Contains cannot
// tell levels apart. Muting never affects the capture.
void Write(const char* level, std::string_view line, bool trace = false) {
    std::lock_guard lock(gMutex);
    if (gEcho && (!trace || gTraceEcho))
        std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(line.size()), line.data());
    // Dropping half at once keeps erasing rare: at 2000 lines the oldest 1000 go, and this line
    // becomes number 1001.
    if (gCapture.size() >= kMaxCapture) gCapture.erase(gCapture.begin(), gCapture.begin() + kMaxCapture / 2);
    gCapture.emplace_back(line);
}
}  // namespace

void Log::Trace(std::string_view line) { Write("trace: ", line, true); }
void Log::Info(std::string_view line) { Write("", line); }
void Log::Warning(std::string_view line) { Write("warning: ", line); }
void Log::Error(std::string_view line) { Write("error: ", line); }

std::vector<std::string> Log::Drain() {
    std::lock_guard lock(gMutex);
    std::vector<std::string> out;
    // Swapping hands over the strings without copying and leaves the capture empty under the same
    // lock, so no line is lost or returned twice.
    out.swap(gCapture);
    return out;
}

std::vector<std::string> Log::Peek() {
    std::lock_guard lock(gMutex);
    return gCapture;
}

bool Log::Contains(std::string_view part) {
    std::lock_guard lock(gMutex);
    for (const auto& l : gCapture)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    std::lock_guard lock(gMutex);
    gCapture.clear();
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(gMutex);
    gEcho = echo;
}

void Log::SetTraceEcho(bool echo) {
    std::lock_guard lock(gMutex);
    gTraceEcho = echo;
}

}  // namespace rw
