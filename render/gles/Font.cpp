/*
 * Bakes a TrueType file into a glyph atlas and answers lookups and width queries from the result.
 * Load packs the code point ranges of one table, and IndexOf walks the same table to turn a
 * character into its place in glyphs_. Load must succeed before glyph is called, since glyph
 * indexes the list without checking that it is filled.
 */
#include "render/gles/Font.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "stb_truetype.h"

namespace rw {

namespace {
struct Range {
    uint32_t first;
    int count;
};
// The order fixes the layout of glyphs_: the ranges start at 0, 352 and 448, so 0x410 is glyph 352
// + 16 = 368. The range holding '?' must stay, as glyph falls back to it.
constexpr Range kRanges[] = {{32, 352}, {0x400, 96}, {0x2010, 24}};

// Index of a code point in glyphs_, or -1.
int IndexOf(uint32_t cp) {
    int base = 0;
    for (const Range& r : kRanges) {
        if (cp >= r.first && cp < r.first + static_cast<uint32_t>(r.count))
            return base + static_cast<int>(cp - r.first);
        base += r.count;
    }
    return -1;
}
}  // namespace

bool Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) ttf.clear();
    stbtt_fontinfo info;
    // The font info keeps pointing into ttf, so the bytes must stay alive and unchanged until the
    // metrics are read.
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        Log::Error("font: cannot read " + path);
        return false;
    }
    atlas_.assign(static_cast<size_t>(kAtlasSize * kAtlasSize), 0);
    std::vector<stbtt_packedchar> packed;
    // Grown to full size first, because the pack ranges below hold pointers into it that a later
    // resize would break.
    for (const Range& r : kRanges) packed.resize(packed.size() + static_cast<size_t>(r.count));
    std::vector<stbtt_pack_range> ranges;
    size_t at = 0;
    for (const Range& r : kRanges) {
        ranges.push_back({kBakedHeight, static_cast<int>(r.first), nullptr, r.count, packed.data() + at, 0, 0});
        at += static_cast<size_t>(r.count);
    }
    stbtt_pack_context pack;
    const bool begun = stbtt_PackBegin(&pack, atlas_.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr) != 0;
    const bool ok = begun &&
                    stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
    if (begun) stbtt_PackEnd(&pack);
    if (!ok) {
        Log::Error("font: the atlas is too small for " + path);
        atlas_.clear();
        return false;
    }
    float scale = stbtt_ScaleForPixelHeight(&info, kBakedHeight);
    int a, d, g;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    ascent_ = static_cast<float>(a) * scale;
    // The library gives depth below the baseline as a negative number; the sign is turned so that
    // lineHeight can add it.
    descent_ = static_cast<float>(-d) * scale;
    lineGap_ = static_cast<float>(g) * scale;
    glyphs_.clear();
    for (const auto& b : packed)
        glyphs_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                           static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance});
    return true;
}

bool Font::covers(uint32_t cp) const { return IndexOf(cp) >= 0; }

const Font::Glyph& Font::glyph(uint32_t cp) const {
    int i = IndexOf(cp);
    if (i < 0) i = IndexOf('?');
    return glyphs_[static_cast<size_t>(i)];
}

float Font::Measure(std::string_view s) const {
    if (!loaded()) return 0;
    float w = 0;
    // NextCodepoint advances i, which is why the loop has no step of its own. Widths are for
    // 64-pixel text, so at 32 pixels they halve.
    for (size_t i = 0; i < s.size();) w += glyph(NextCodepoint(s, i)).advance;
    return w;
}

uint32_t Font::NextCodepoint(std::string_view s, size_t& i) { return Utf8::Next(s, i); }

}  // namespace rw
