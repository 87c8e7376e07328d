// Screenshots: RGBA pixels written to a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Renderer;

class Screenshot {
  public:
    // Rows top first, as Renderer::ReadPixels gives them. False (and a log line) on failure.
    static bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width,
                         int height);
    // Reads the last frame from the renderer and writes it.
    static bool Capture(Renderer& renderer, const std::string& path);
    // Turns bottom-up rows (as GL reads them) top-down, or back.
    static void FlipRows(std::vector<uint8_t>& rgba, int width, int height);
};

}  // namespace engine
