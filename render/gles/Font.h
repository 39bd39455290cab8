#pragma once
// A TrueType font baked into a one-channel atlas with stb_truetype, for interface text. Covers the
// scripts of the shipped languages: Latin-1 and Latin Extended-A (32-383), Cyrillic (1024-1119)
// and the general punctuation of 8208-8231 (dashes, quotes, ellipsis); other characters draw as
// '?'. Sizes are pixels of the baked height unless said otherwise. GPU-free: the renderer uploads
// `atlas()`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Font {
public:
    static constexpr int kAtlasSize = 1024;    // pixels per side
    static constexpr float kBakedHeight = 64;  // pixels

    // Loads and bakes a .ttf file. False, with a log line naming the file, when it cannot.
    bool Load(const std::string& path);
    bool loaded() const { return !glyphs_.empty(); }

    struct Glyph {
        float x0, y0, x1, y1;  // atlas texels
        float xoff, yoff;      // from the pen to the top-left, pixels (y down)
        float advance;         // pixels
    };
    // The glyph for a code point ('?' when not covered).
    const Glyph& glyph(uint32_t codepoint) const;
    bool covers(uint32_t codepoint) const;
    float ascent() const { return ascent_; }    // pixels above the baseline
    float descent() const { return descent_; }  // pixels below the baseline (positive)
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    // Width of a UTF-8 string at the baked height.
    float Measure(std::string_view utf8) const;

    // The baked coverage, kAtlasSize squared bytes; empty after ReleaseAtlas.
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    // Frees the atlas pixels once a texture holds them; glyphs and metrics stay.
    void ReleaseAtlas() { atlas_ = {}; }

    // Next code point of UTF-8 text at `i` (advanced), by Utf8::Next: a bad byte reads as U+FFFD,
    // which the atlas draws as its '?'.
    static uint32_t NextCodepoint(std::string_view s, size_t& i);

private:
    std::vector<uint8_t> atlas_;
    std::vector<Glyph> glyphs_;  // the ranges of Font.cpp's table, one after another
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace rw
