// Checks of texture sizes and pixel data that every backend applies the same way.
#include "engine/render/TextureRules.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Works out how many bytes a block of pixels takes and holds that against what a caller passes, so
// that a bad size or buffer is refused with a logged warning before it reaches the driver.
// CheckCreate and CheckUpdate want an exact match; Levels and Bytes size the chain of smaller
// copies.
size_t RegionBytes(int w, int h, TextureFormat format) {
    return static_cast<size_t>(w) * static_cast<size_t>(h) *
           static_cast<size_t>(TextureRules::BytesPerPixel(format));
}

std::string SizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace

bool TextureRules::CheckCreate(int w, int h, TextureFormat format, size_t bytes) {
    if (w <= 0 || h <= 0 || w > MAX_SIZE || h > MAX_SIZE) {
        Log::Warning("texture size " + SizeText(w, h) + " refused");
        return false;
    }
    // Zero bytes pass without a match; otherwise 2x3 in RGBA8 needs exactly 24.
    if (bytes != 0 && bytes != RegionBytes(w, h, format)) {
        Log::Warning("texture of " + SizeText(w, h) + " given " + std::to_string(bytes) +
                     " bytes; refused");
        return false;
    }
    return true;
}

bool TextureRules::CheckUpdate(const TextureInfo& info, int x, int y, int w, int h, size_t bytes) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > info.width || y + h > info.height) {
        Log::Warning("texture update " + SizeText(w, h) + " at " + std::to_string(x) + "," +
                     std::to_string(y) + " falls outside " + SizeText(info.width, info.height));
        return false;
    }
    // Zero bytes get no exception as in CheckCreate: w and h are above zero here, so an empty
    // buffer fails.
    if (bytes != RegionBytes(w, h, info.format)) {
        Log::Warning("texture update of " + SizeText(w, h) + " given " + std::to_string(bytes) +
                     " bytes; refused");
        return false;
    }
    return true;
}

int TextureRules::Levels(int w, int h, int most) {
    int levels = 1;
    // 8x2 with `most` 5 counts sides 8, 4 and 2 and gives 4 levels.
    for (int side = std::max(w, h); side > 1 && levels < most; side /= 2)
        ++levels;
    return levels;
}

size_t TextureRules::Bytes(int w, int h, TextureFormat format, int levels) {
    size_t total = 0;
    for (int level = 0; level < levels; ++level) {
        total += RegionBytes(w, h, format);
        // 4x1 in RGBA8 with 3 levels takes 16 + 8 + 4 = 28 bytes.
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return total;
}

}  // namespace engine
