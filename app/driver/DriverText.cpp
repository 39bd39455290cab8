/*
 * Converts numbers to and from text with the charconv functions, which ignore the locale.
 */
#include "app/driver/DriverText.h"

#include <charconv>
#include <cmath>

namespace rw {

namespace {
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so `12x` is caught by ptr falling
    // short of end. A number out of range for T sets ec. Leading blanks and a '+' are refused too.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::string DriverText::Float(float value) {
    // The shortest form of a float is far below 64 characters.
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, static_cast<size_t>(result.ptr - buf));
}

std::optional<int> DriverText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<uint32_t> DriverText::ParseUnsigned(std::string_view text) { return ParseWhole<uint32_t>(text); }

std::optional<float> DriverText::ParseFloat(std::string_view text) {
    auto v = ParseWhole<float>(text);
    // from_chars accepts `inf` and `nan`, so they are turned away here.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<double> DriverText::ParseDouble(std::string_view text) {
    auto v = ParseWhole<double>(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string_view DriverText::Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace rw
