// Paints a balance report as a chart: money, fans and each source of income against the matches
// played, on a log scale, with the pacing goals the run misses drawn where it misses them.
#pragma once

#include "game/economy/BalanceReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Font;
}

class BalanceChart {
  public:
    static constexpr int WIDTH = 1600;
    static constexpr int HEIGHT = 900;

    // WIDTH x HEIGHT RGBA pixels, rows top first; the labels are left out without a font.
    static std::vector<std::uint8_t> Paint(const BalanceReport& report, const engine::Font* font);
};
