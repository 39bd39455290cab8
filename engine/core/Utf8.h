#pragma once
// The one UTF-8 codec of the game: what a well-formed sequence is (shortest form, no surrogates, at
// most U+10FFFF), how text decodes and encodes, and the one rule for a bad byte: a byte that does not
// start a well-formed sequence is one bad byte, decoded as U+FFFD, and decoding goes on at the next
// byte. The data reader refuses text with a bad byte, the text field drops bad bytes, and what shows
// text (the font, the typewriter) shows each as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace rw::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Bytes of the well-formed sequence that starts at s[i], 1 to 4; 0 for a bad byte (or i past the end).
size_t SequenceLength(std::string_view s, size_t i);
// True when every byte of `s` belongs to a well-formed sequence.
bool IsValid(std::string_view s);
// The code point at s[i], moving i past it; a bad byte gives kReplacement and moves i by one.
// Requires i < s.size().
char32_t Next(std::string_view s, size_t& i);
// Appends `cp` (at most U+10FFFF, not a surrogate; anything else appends kReplacement).
void Append(std::string& out, char32_t cp);
// Code points in `s`, a bad byte counting as one.
size_t CodePoints(std::string_view s);

}  // namespace rw::Utf8
