// Screenshots: RGBA pixels written to a PNG file.
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

bool Screenshot::WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width,
                          int height) {
    // The sizes are checked before the casts, which would turn a negative number into a huge one.
    // The byte count must match exactly: 540 x 960 needs 2,073,600.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot " + path + ": " + std::to_string(rgba.size()) +
                   " bytes do not make a " + std::to_string(width) + "x" + std::to_string(height) +
                   " image");
        return false;
    }
    // Rows are tightly packed, four bytes a pixel, so the stride is width * 4. The call returns 0
    // on failure.
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("screenshot " + path + " could not be written");
        return false;
    }
    return true;
}

// Has to run after EndFrame and before the platform presents, as ReadPixels requires. False means
// either the reading or the writing failed, and the log tells which.
bool Screenshot::Capture(Renderer& renderer, const std::string& path) {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!renderer.ReadPixels(rgba, width, height)) {
        Log::Error("screenshot " + path + ": the renderer has no frame to read");
        return false;
    }
    return WritePng(path, rgba, width, height);
}

void Screenshot::FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    size_t stride = static_cast<size_t>(width) * 4;
    // A negative width has already wrapped in `stride`, but this returns before it is used. Spare
    // bytes after the last row are accepted and left alone.
    if (width <= 0 || height <= 0 || rgba.size() < stride * static_cast<size_t>(height)) {
        return;
    }
    // Swaps rows in place from the outside in: with 5 rows, 0 and 4, then 1 and 3, while the
    // middle one stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(stride * top),
                         rgba.begin() + static_cast<std::ptrdiff_t>(stride * (top + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(stride * bottom));
    }
}

}  // namespace engine
