#include "render/icon/IconPainter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rw {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<uint8_t>& rgba, int size, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Every size the icon theme asks for: a rounded square with soft edges, clear corners, and the
// mallard's green head where the bird flies.
TEST(IconPainter, EverySizeIsARoundedSquareWithTheDuckOnIt) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> rgba = IconPainter::Paint(size);
        ASSERT_EQ(rgba.size(), static_cast<size_t>(size) * size * 4);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(At(rgba, size, x, y).a, 0) << x << "," << y;
        int partial = 0, green = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Pixel p = At(rgba, size, x, y);
                if (p.a > 0 && p.a < 255) ++partial;
                if (y < size / 2 && p.a == 255 && p.g > p.r + 50 && p.g > p.b + 30) ++green;
            }
        EXPECT_GT(partial, 0) << "the corners should be anti-aliased";
        EXPECT_GT(green, 0) << "no mallard head in the upper half";
        // A clear border of a sixteenth of the side, as the theme's icons leave, then the square.
        const int margin = std::max(1, size / 16);
        EXPECT_EQ(At(rgba, size, margin - 1, size / 2).a, 0);
        EXPECT_EQ(At(rgba, size, margin, size / 2).a, 255);
        EXPECT_EQ(At(rgba, size, size - margin, size / 2).a, 0);
        EXPECT_EQ(At(rgba, size, size - margin - 1, size / 2).a, 255);
    }
}

TEST(IconPainter, PaintingIsRepeatable) { EXPECT_EQ(IconPainter::Paint(48), IconPainter::Paint(48)); }

}  // namespace
}  // namespace rw
