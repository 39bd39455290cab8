/*
 * Checks that the buffer holds exactly four bytes a pixel, then has stb_image_write encode it,
 * logging and returning false on either failure.
 */
#include "render/gles/Screenshot.h"

#include "engine/core/Log.h"
#include "stb_image_write.h"

namespace rw {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Signs are tested first, as a negative size would turn huge in the cast to size_t.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot: " + std::to_string(rgba.size()) + " bytes are not a " + std::to_string(width) + "x" +
                   std::to_string(height) + " picture");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace rw
