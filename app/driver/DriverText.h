#pragma once
// Numbers in driver scripts and replies. Parsing is strict (the whole word, plain decimal, no locale);
// floats are written in the shortest form that reads back to the same float: 0.3, not 0.300000012.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

class DriverText {
public:
    DriverText() = delete;
    static std::string Float(float value);
    static std::optional<int> ParseInt(std::string_view text);            // 32-bit signed
    static std::optional<uint32_t> ParseUnsigned(std::string_view text);  // 32-bit unsigned
    static std::optional<float> ParseFloat(std::string_view text);        // finite only
    static std::optional<double> ParseDouble(std::string_view text);      // finite only
    // Without leading and trailing spaces and tabs.
    static std::string_view Trim(std::string_view text);
};

}  // namespace rw
