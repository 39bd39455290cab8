#include "game/progress/Balance.h"

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/StoredValue.h"

namespace rw {

int SaturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

void AddToBalance(std::string_view key, int amount) {
    // A row of another kind is repaired (to 0, logged) before it is added to.
    const int before = StoredValue::Int(key, 0, INT_MIN, INT_MAX);
    const int after = SaturatingAdd(before, amount);
    if (after != static_cast<long long>(before) + amount)
        Log::Warning(std::string(key) + " is at its limit; the addition was capped");
    Prefs::SetInt(key, after);
}

}  // namespace rw
