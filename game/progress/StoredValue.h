#pragma once
// Reads one stored number the way every checked reader does: a missing key gives the fallback; a
// stored value of another kind, not finite or outside its range is written back repaired (the
// fallback, or clamped into the range) with one log line, so the next read finds it sound. Main
// thread only.
#include <string>
#include <string_view>

#include "game/progress/StoredKeys.h"

namespace rw {

class StoredValue {
public:
    StoredValue() = delete;

    // [low, high] is the accepted range, low <= high.
    static int Int(std::string_view key, int fallback, int low, int high);
    static float Float(std::string_view key, float fallback, float low, float high);

    // True when `key` is present but holds a value of another kind than `type`.
    static bool OtherKind(std::string_view key, PrefType type);
    // The one log line of a repair: what `key` held and what it holds now.
    static void LogRepair(std::string_view key, const std::string& held, const std::string& now);
};

}  // namespace rw
