#include "render/gles/Font.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "stb_truetype.h"

namespace rw {

namespace {
constexpr int kFirst = 32, kCount = 224;
}

bool Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) ttf.clear();
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        Log::Error("font: cannot read " + path);
        return false;
    }
    atlas_.assign(static_cast<size_t>(kAtlasSize * kAtlasSize), 0);
    std::vector<stbtt_bakedchar> baked(kCount);
    int rows = stbtt_BakeFontBitmap(ttf.data(), 0, kBakedHeight, atlas_.data(), kAtlasSize, kAtlasSize, kFirst, kCount,
                                    baked.data());
    if (rows <= 0) {
        Log::Error("font: the atlas is too small for " + path);
        atlas_.clear();
        return false;
    }
    float scale = stbtt_ScaleForPixelHeight(&info, kBakedHeight);
    int a, d, g;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    ascent_ = static_cast<float>(a) * scale;
    descent_ = static_cast<float>(-d) * scale;
    lineGap_ = static_cast<float>(g) * scale;
    glyphs_.clear();
    for (const auto& b : baked)
        glyphs_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                           static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance});
    return true;
}

const Font::Glyph& Font::glyph(uint32_t cp) const {
    if (cp < kFirst || cp >= static_cast<uint32_t>(kFirst + kCount)) cp = '?';
    return glyphs_[cp - kFirst];
}

float Font::Measure(std::string_view s) const {
    if (!loaded()) return 0;
    float w = 0;
    for (size_t i = 0; i < s.size();) w += glyph(NextCodepoint(s, i)).advance;
    return w;
}

uint32_t Font::NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return '?';
    }
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        uint8_t n = byte(i + static_cast<size_t>(k));
        if ((n & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace rw
