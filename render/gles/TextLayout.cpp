/*
 * Breaks text into lines greedily and measures the resulting block. Characters gather in a word,
 * flushWord moves it onto the current line or starts a new one, and a newline closes the line.
 */
#include "render/gles/TextLayout.h"

#include <algorithm>

namespace rw {

TextLayout TextLayout::Lay(const Font& font, std::string_view text, float scale, float width, bool wrap) {
    TextLayout out;
    auto measure = [&](const std::string& s) { return font.Measure(s) * scale; };
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        std::string joined = line.empty() ? word : line + " " + word;
        // A word alone on its line is never split, so the block can end up wider than asked.
        if (wrap && !line.empty() && measure(joined) > width) {
            out.lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == '\n') {
            flushWord();
            out.lines.push_back(line);
            line.clear();
        } else if (ch == ' ') {
            // With no word pending this does nothing, so leading and repeated spaces vanish.
            flushWord();
        } else {
            word += ch;
        }
    }
    flushWord();
    // Pushed even when empty: empty text is one line high, and a trailing newline adds a line.
    out.lines.push_back(line);
    for (const std::string& l : out.lines) out.width = std::max(out.width, measure(l));
    out.height = font.lineHeight() * scale * static_cast<float>(out.lines.size());
    return out;
}

bool TextLayout::FitsIn(float boxWidth, float boxHeight) const {
    // Half a unit of slack: a text laid out to the box's exact width must not fail on rounding.
    constexpr float kSlack = 0.5f;
    return width <= boxWidth + kSlack && height <= boxHeight + kSlack;
}

}  // namespace rw
