#include "engine/core/Random.h"

#include <random>

namespace rw {
namespace {
std::mt19937& engine() {
    static std::mt19937 e(12345u);
    return e;
}
}  // namespace

void Random::InitState(uint32_t seed) { engine().seed(seed); }

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // uniform_real_distribution is half-open; the top value is reachable through rounding only.
    float t = static_cast<float>(engine()() ) / static_cast<float>(std::mt19937::max());
    return lo + (hi - lo) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace rw
