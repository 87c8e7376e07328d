// Checks of texture sizes and pixel data that every backend applies the same way.
#pragma once

#include "engine/render/RenderTypes.h"

#include <cstddef>

namespace engine {

struct TextureInfo {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA8;
};

class TextureRules {
  public:
    static constexpr int MAX_SIZE = 4096;

    static int BytesPerPixel(TextureFormat format) { return format == TextureFormat::A8 ? 1 : 4; }
    // True when a w x h texture can hold `bytes` of pixels (zero bytes: a cleared texture).
    // Logs why not.
    static bool CheckCreate(int w, int h, TextureFormat format, size_t bytes);
    // True when the region lies inside the texture and `bytes` fills it exactly. Logs why not.
    static bool CheckUpdate(const TextureInfo& info, int x, int y, int w, int h, size_t bytes);
    // How many levels a full chain of smaller copies has, down to 1x1, but at most `most`.
    static int Levels(int w, int h, int most);
    // The bytes a w x h texture holds with `levels` levels, each half the last (rounded down,
    // never below one pixel).
    static size_t Bytes(int w, int h, TextureFormat format, int levels);
};

}  // namespace engine
