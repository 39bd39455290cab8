#include "game/progress/PrefKey.h"

#include <cassert>
#include <charconv>

namespace rw {

std::string PrefKey::WithIndex(std::string_view prefix, int index) {
    assert(index >= 0 && "PrefKey::WithIndex: negative index");
    // to_chars is locale-independent, so the key is the same on every device.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string key(prefix);
    key.append(digits, static_cast<size_t>(end - digits));
    return key;
}

std::string PrefKey::WithName(std::string_view prefix, Achievements value) {
    std::string key(prefix);
    key += AchievementName(value);
    return key;
}

}  // namespace rw
