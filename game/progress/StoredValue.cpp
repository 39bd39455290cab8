/*
 * Reads numbers from the preference store and repairs what it cannot accept. Int and Float go
 * through the same steps: test for presence, check the kind, read, then check the range. Each
 * repair is written back before it is logged and returned.
 */
#include "game/progress/StoredValue.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace rw {

namespace {

// Stream formatting keeps log lines short: 0.1f gives "0.1", where std::to_string would give
// "0.100000".
std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

PrefsKind KindFor(PrefType type) {
    switch (type) {
        case PrefType::Int: return PrefsKind::Int;
        case PrefType::Float: return PrefsKind::Float;
        case PrefType::String: return PrefsKind::String;
    }
    return PrefsKind::Unreadable;
}

}  // namespace

void StoredValue::LogRepair(std::string_view key, const std::string& held, const std::string& now) {
    Log::Warning("settings: \"" + std::string(key) + "\" held " + held + "; using " + now);
}

bool StoredValue::OtherKind(std::string_view key, PrefType type) {
    const std::optional<PrefsKind> kind = Prefs::KindOf(key);
    return kind && *kind != KindFor(type);
}

int StoredValue::Int(std::string_view key, int fallback, int low, int high) {
    assert(low <= high);
    // Two store reads: the kind, then the value.
    const std::optional<PrefsKind> kind = Prefs::KindOf(key);
    // A missing key is not written, so it goes on following whatever fallback the caller passes.
    if (!kind) return fallback;
    // Another kind is replaced, not converted: a float 60 under an int key becomes the fallback.
    if (*kind != PrefsKind::Int) {
        Prefs::SetInt(key, fallback);
        LogRepair(key, "a value that is not a whole number", std::to_string(fallback));
        return fallback;
    }
    const int v = Prefs::GetInt(key, fallback);
    if (v >= low && v <= high) return v;
    // With a range of 0 to 240, a stored 300 becomes 240 and -5 becomes 0.
    const int c = v < low ? low : high;
    Prefs::SetInt(key, c);
    LogRepair(key, std::to_string(v) + ", outside " + std::to_string(low) + " to " + std::to_string(high),
              std::to_string(c));
    return c;
}

float StoredValue::Float(std::string_view key, float fallback, float low, float high) {
    assert(low <= high);
    const std::optional<PrefsKind> kind = Prefs::KindOf(key);
    if (!kind) return fallback;
    if (*kind != PrefsKind::Float) {
        Prefs::SetFloat(key, fallback);
        LogRepair(key, "a value that is not a number", Text(fallback));
        return fallback;
    }
    const float v = Prefs::GetFloat(key, fallback);
    // Must precede the clamp: fmax drops a NaN and would yield low, and an infinity would become a
    // bound instead of the fallback.
    if (!std::isfinite(v)) {
        Prefs::SetFloat(key, fallback);
        LogRepair(key, Text(v), Text(fallback) + " (the default)");
        return fallback;
    }
    if (v >= low && v <= high) return v;
    const float c = std::fmin(std::fmax(v, low), high);
    Prefs::SetFloat(key, c);
    LogRepair(key, Text(v) + ", outside " + Text(low) + " to " + Text(high), Text(c));
    return c;
}

}  // namespace rw
