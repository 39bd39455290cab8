/*
 * Decodes, checks and encodes UTF-8. SequenceLength alone decides what is well formed; IsValid and
 * Next step through text by its answer, and CodePoints counts calls to Next. Append works the
 * other way, from code point to bytes, and keeps no state between calls.
 */
#include "engine/core/Utf8.h"

#include <cassert>

namespace rw::Utf8 {

size_t SequenceLength(std::string_view s, size_t i) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails without a separate length check.
    auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    if (i >= s.size()) return 0;
    const unsigned b0 = at(0);
    if (b0 < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
    // The second byte's range keeps out overlong forms (E0, F0), surrogates (ED) and U+110000 on (F4).
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
        return cont(1, lo, hi) && cont(2) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

bool IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

char32_t Next(std::string_view s, size_t& i) {
    assert(i < s.size());
    const size_t n = SequenceLength(s, i);
    if (n == 0) {
        // Only one byte is skipped, so a valid character after a broken sequence survives: E2 82
        // 41 decodes as two replacements and then "A".
        ++i;
        return kReplacement;
    }
    auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    // The mask strips the length bits of the first byte, and each later byte adds six bits: E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = n == 1 ? b(0) : n == 2 ? (b(0) & 0x1F) : n == 3 ? (b(0) & 0x0F) : (b(0) & 0x07);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(k) & 0x3F);
    i += n;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so the replacement is itself encoded, as the three
    // bytes EF BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t CodePoints(std::string_view s) {
    size_t count = 0;
    // Next moves i by at least one even on a bad byte, so the loop ends.
    for (size_t i = 0; i < s.size(); ++count) Next(s, i);
    return count;
}

}  // namespace rw::Utf8
