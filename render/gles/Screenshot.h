#pragma once
// Writes RGBA pixel rows (top row first) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class Screenshot {
public:
    // False, with a log line naming the file, when the pixels do not match the size or the file
    // cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace rw
