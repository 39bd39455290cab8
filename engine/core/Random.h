#pragma once
// Seedable process-wide random numbers (main thread). `--seed N` makes a run repeatable.
#include <cstdint>

namespace rw {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
};

}  // namespace rw
