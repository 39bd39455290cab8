#pragma once
// Stored balances and counters are 32-bit ints: additions saturate at the int range instead of
// wrapping, so a long-lived save cannot turn rich into poor.
#include <string_view>

namespace rw {

// a + b clamped to the int range.
int SaturatingAdd(int a, int b);
// Adds to the stored int under `key` (0 when absent), saturating; warns when the addition was capped.
void AddToBalance(std::string_view key, int amount);

}  // namespace rw
