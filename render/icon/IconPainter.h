#pragma once
// The game's desktop icon, painted in software so that no image file lives in the repository: a
// mallard from the game's own art gliding over a lake at dusk, on a rounded square.
#include <cstdint>
#include <vector>

namespace rw {

class IconPainter {
public:
    // Square RGBA pixels, top row first, `size` pixels a side [Limit: 8..1024]. Outside the rounded
    // square the pixels are fully transparent.
    static std::vector<uint8_t> Paint(int size);
};

}  // namespace rw
