// The line breaking that drawing and the text-fit check share, and the scripts the font covers.
#include <gtest/gtest.h>

#include <cstdint>

#include "render/gles/Font.h"
#include "render/gles/TextLayout.h"

namespace rw {
namespace {

TEST(TextLayout, BreaksAtSpacesAndReportsWhatDoesNotFit) {
    Font font;
    ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    const float k = 40 / Font::kBakedHeight;
    const float word = font.Measure("Schießübung") * k;
    struct Case {
        const char* text;
        float width, height;
        bool wrap;
        size_t lines;
        bool fits;
    } cases[] = {
        {"Schießübung", word + 1, 40, true, 1, true},
        {"Schießübung Schießübung", word + 1, 80, true, 2, true},
        {"Schießübung Schießübung", word + 1, 60, true, 2, false},   // two lines in a box of one
        {"Schießübung Schießübung", word + 1, 80, false, 1, false},  // no wrapping: one long line
        {"Schießübung", word - 10, 200, true, 1, false},             // a word is never split
        {"a\nb\nc", 100, 120, true, 3, true},
    };
    for (const Case& c : cases) {
        TextLayout lay = TextLayout::Lay(font, c.text, k, c.width, c.wrap);
        EXPECT_EQ(lay.lines.size(), c.lines) << c.text;
        EXPECT_EQ(lay.FitsIn(c.width, c.height), c.fits) << c.text << " in " << c.width << " x " << c.height;
    }
}

TEST(FontCoverage, TheShippedScriptsDrawAndOthersShowAQuestionMark) {
    Font font;
    ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    for (uint32_t cp :
         {uint32_t('A'), 0xE9u, 0x142u /* ł */, 0x17Cu /* ż */, 0x416u /* Ж */, 0x451u /* ё */, 0x2026u /* … */}) {
        EXPECT_TRUE(font.covers(cp)) << cp;
        EXPECT_GT(font.glyph(cp).advance, 0) << cp;
        EXPECT_NE(font.glyph(cp).x0, font.glyph('?').x0) << cp << " drew as '?'";
    }
    EXPECT_FALSE(font.covers(0x4E2D));  // 中
    EXPECT_EQ(font.glyph(0x4E2D).x0, font.glyph('?').x0);
}

}  // namespace
}  // namespace rw
