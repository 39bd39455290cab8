#pragma once
// A small seeded generator of its own, for what must come out the same on every run and machine
// (prop scatter, synthesised sound) whatever the game's random stream is doing.
#include <cstdint>

namespace rw {

struct Dice {
    uint32_t s;  // state; never 0
    // In [0, 1).
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xffffff) / static_cast<float>(0x1000000);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
    // In [-1, 1).
    float white() { return range(-1, 1); }
};

}  // namespace rw
