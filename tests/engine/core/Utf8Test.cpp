/*
 * Decodes byte strings, valid and broken, into code points and encodes code points back. The
 * decoder, the validity check and the counter are run on the same table, so they must agree on
 * where each sequence ends. A bad byte costs one replacement and decoding resumes at the next
 * byte.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rw {
namespace {

// The loop has no step of its own: Next moves i forward, and must do so even on a bad byte or the
// loop would not end.
std::vector<char32_t> Decoded(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) out.push_back(Utf8::Next(s, i));
    return out;
}

TEST(Utf8, EachBadByteDecodesAsOneReplacementAndDecodingGoesOn) {
    constexpr char32_t R = Utf8::kReplacement;
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> decoded;
        bool valid;
    };
    // A broken sequence yields one replacement per byte, so the two bytes of "cut off" give two.
    // The stray continuation literal is split because a hex escape would otherwise take the b as
    // another digit.
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}, true},
        {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\xa6\x86", {0xe9, 0x20ac, 0x1f986}, true},
        {"the last code point", "\xf4\x8f\xbf\xbf", {0x10ffff}, true},
        {"cut off", "\xe2\x82", {R, R}, false},
        {"stray continuation",
         "a\x80"
         "b",
         {'a', R, 'b'},
         false},
        {"overlong slash", "\xc0\xaf", {R, R}, false},
        {"overlong three bytes", "\xe0\x80\xaf", {R, R, R}, false},
        {"encoded surrogate", "\xed\xa0\x80", {R, R, R}, false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {R, R, R, R}, false},
        {"never a lead byte", "\xff\xfe", {R, R}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decoded(c.text), c.decoded);
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
        EXPECT_EQ(Utf8::CodePoints(c.text), c.decoded.size());
    }
}

TEST(Utf8, EncodingRoundTripsAndRefusesWhatIsNoCodePoint) {
    // These sit on both sides of each change in length: 0x7f takes one byte, 0x80 two, 0x800 three
    // and 0x10000 four.
    for (char32_t cp : {char32_t{0}, char32_t{0x7f}, char32_t{0x80}, char32_t{0x7ff}, char32_t{0x800}, char32_t{0xfffd},
                        char32_t{0x10000}, char32_t{0x10ffff}}) {
        std::string s;
        Utf8::Append(s, cp);
        EXPECT_EQ(Utf8::SequenceLength(s, 0), s.size()) << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(Decoded(s), std::vector<char32_t>{cp}) << std::hex << static_cast<unsigned>(cp);
    }
    // The first and last surrogates, and the first value past the range; each is written as the
    // replacement, not skipped.
    for (char32_t bad : {char32_t{0xd800}, char32_t{0xdfff}, char32_t{0x110000}}) {
        std::string s;
        Utf8::Append(s, bad);
        EXPECT_EQ(Decoded(s), std::vector<char32_t>{Utf8::kReplacement}) << std::hex << static_cast<unsigned>(bad);
    }
}

}  // namespace
}  // namespace rw
