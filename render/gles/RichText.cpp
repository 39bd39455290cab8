/*
 * Splits tagged label text into the bytes to draw and the byte ranges with a colour of their own:
 * Parse builds both in one pass, and At looks up offsets into the stripped text.
 */
#include "render/gles/RichText.h"

#include <cstdlib>

namespace rw {

namespace {

constexpr std::string_view kOpen = "<color=#", kClose = "</color>";

// Writes `out` only on success; with six digits alpha stays 1.
bool parseHex(const std::string& s, size_t at, size_t digits, Color& out) {
    if (at + digits >= s.size() || s[at + digits] != '>') return false;
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < digits / 2; ++i) {
        const std::string pair = s.substr(at + 2 * i, 2);
        char* endp = nullptr;
        const long x = std::strtol(pair.c_str(), &endp, 16);
        if (endp != pair.c_str() + 2) return false;
        v[i] = static_cast<float>(x) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

RichText RichText::Parse(const std::string& text) {
    RichText r;
    size_t i = 0;
    while (i < text.size()) {
        Color c;
        if (text.compare(i, kOpen.size(), kOpen) == 0) {
            const size_t hex = i + kOpen.size();
            const size_t digits = parseHex(text, hex, 8, c) ? 8 : parseHex(text, hex, 6, c) ? 6 : 0;
            // The first closing tag ends the run, so tags do not nest; an opening tag without one
            // is copied as plain text.
            const size_t close = text.find(kClose, hex);
            if (digits > 0 && close != std::string::npos) {
                const size_t inner = hex + digits + 1;
                const size_t begin = r.plain.size();
                r.plain.append(text, inner, close - inner);
                r.runs.push_back({begin, r.plain.size(), c});
                i = close + kClose.size();
                continue;
            }
        }
        r.plain += text[i++];
    }
    return r;
}

Color RichText::At(size_t at, Color base) const {
    // A tag's alpha is multiplied by the label's, so a fading label fades its coloured parts too:
    // 0.5 in both gives 0.25.
    for (const Run& run : runs)
        if (at >= run.begin && at < run.end) return {run.color.r, run.color.g, run.color.b, run.color.a * base.a};
    return base;
}

}  // namespace rw
