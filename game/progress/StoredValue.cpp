#include "game/progress/StoredValue.h"

#include <cassert>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace rw {

namespace {

std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

void Repaired(std::string_view key, const std::string& held, const std::string& now) {
    StoredValue::LogRepair(key, held, now);
}

}  // namespace

void StoredValue::LogRepair(std::string_view key, const std::string& held, const std::string& now) {
    Log::Warning("settings: \"" + std::string(key) + "\" held " + held + "; using " + now);
}

// Two reads with different fallbacks that both come back: the key holds another kind of value.
bool StoredValue::OtherKind(std::string_view key, PrefType type) {
    if (!Prefs::HasKey(key)) return false;
    switch (type) {
        case PrefType::Int: return Prefs::GetInt(key, 1) == 1 && Prefs::GetInt(key, 2) == 2;
        case PrefType::Float: return Prefs::GetFloat(key, 1) == 1 && Prefs::GetFloat(key, 2) == 2;
        case PrefType::String:
            return Prefs::GetString(key, "\x01") == "\x01" && Prefs::GetString(key, "\x02") == "\x02";
    }
    return false;
}

int StoredValue::Int(std::string_view key, int fallback, int low, int high) {
    assert(low <= high);
    if (!Prefs::HasKey(key)) return fallback;
    if (OtherKind(key, PrefType::Int)) {
        Prefs::SetInt(key, fallback);
        Repaired(key, "a value that is not a whole number", std::to_string(fallback));
        return fallback;
    }
    const int v = Prefs::GetInt(key, fallback);
    if (v >= low && v <= high) return v;
    const int c = v < low ? low : high;
    Prefs::SetInt(key, c);
    Repaired(key, std::to_string(v) + ", outside " + std::to_string(low) + " to " + std::to_string(high),
             std::to_string(c));
    return c;
}

float StoredValue::Float(std::string_view key, float fallback, float low, float high) {
    assert(low <= high);
    if (!Prefs::HasKey(key)) return fallback;
    if (OtherKind(key, PrefType::Float)) {
        Prefs::SetFloat(key, fallback);
        Repaired(key, "a value that is not a number", Text(fallback));
        return fallback;
    }
    const float v = Prefs::GetFloat(key, fallback);
    if (!std::isfinite(v)) {
        Prefs::SetFloat(key, fallback);
        Repaired(key, Text(v), Text(fallback) + " (the default)");
        return fallback;
    }
    if (v >= low && v <= high) return v;
    const float c = std::fmin(std::fmax(v, low), high);
    Prefs::SetFloat(key, c);
    Repaired(key, Text(v) + ", outside " + Text(low) + " to " + Text(high), Text(c));
    return c;
}

}  // namespace rw
