#pragma once
// How a label's text breaks into lines, shared by drawing and by the check that every translation
// fits its box: lines break at '\n' and, when wrapping, greedily at spaces so that each line fits
// `width`. A word wider than the box stays whole on its own line (and overflows).
#include <string>
#include <string_view>
#include <vector>

#include "render/gles/Font.h"

namespace rw {

struct TextLayout {
    std::vector<std::string> lines;
    float width = 0;   // of the widest line, in the units of `scale`
    float height = 0;  // of all lines

    // `scale`: units per pixel of the font's baked height (font size / Font::kBakedHeight for
    // canvas units).
    static TextLayout Lay(const Font& font, std::string_view text, float scale, float width, bool wrap);
    bool FitsIn(float boxWidth, float boxHeight) const;
};

}  // namespace rw
