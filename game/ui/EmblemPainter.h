// The game's emblem as pixels, for the desktop icon: the boot splash's gold coin with a red
// ball and its cream seam, painted on the CPU so the build can write it without a display.
#pragma once

#include <cstdint>
#include <vector>

class EmblemPainter {
  public:
    // size × size RGBA pixels, rows top first, transparent around the coin; empty for a size
    // below 1.
    static std::vector<std::uint8_t> Paint(int size);
};
