#include "game/progress/ModeLevels.h"

#include <algorithm>
#include <array>

#include "game/progress/GameMode.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredValue.h"

namespace rw {

namespace {
// Data, like the registered scene builders: kept across runtime resets, replaced when the tables are
// read again.
std::array<int, GameMode::Count> gCounts{};

bool Known(int mode) { return mode >= 0 && mode < GameMode::Count; }
}  // namespace

int ModeLevels::Count(int mode) { return Known(mode) ? gCounts[static_cast<size_t>(mode)] : 0; }

void ModeLevels::SetCount(int mode, int count) {
    if (Known(mode)) gCounts[static_cast<size_t>(mode)] = std::max(0, count);
}

int ModeLevels::Largest() { return *std::max_element(gCounts.begin(), gCounts.end()); }

std::string ModeLevels::Key(int mode) { return PrefKey::WithIndex(PrefKey::LevelsCompleted, std::max(0, mode)); }

int ModeLevels::Unlocked(int mode) {
    const int count = Count(mode);
    if (count == 0) return 0;
    return StoredValue::Int(Key(mode), 0, 0, count - 1);
}

}  // namespace rw
