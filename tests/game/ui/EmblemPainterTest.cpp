// The desktop icon shows the splash emblem: a gold coin, the red ball, its cream seam, and
// nothing outside the coin.
#include "game/ui/EmblemPainter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Rgba = std::array<std::uint8_t, 4>;

Rgba PixelAt(const std::vector<std::uint8_t>& rgba, int size, float fx, float fy) {
    int x = static_cast<int>(fx * static_cast<float>(size));
    int y = static_cast<int>(fy * static_cast<float>(size));
    const std::uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

struct PointCase {
    const char* where;
    float x, y;
    Rgba colour;
};

TEST(EmblemPainterTest, EveryLayerShowsWhereTheSplashDrawsIt) {
    const PointCase cases[] = {
        {"corner, outside the coin", 0.02f, 0.02f, {0, 0, 0, 0}},
        {"seam at the centre", 0.5f, 0.5f, {0xfd, 0xf6, 0xe3, 255}},
        {"ball above the seam", 0.5f, 0.4f, {0xc0, 0x39, 0x2b, 255}},
        {"ball below the seam", 0.5f, 0.6f, {0xc0, 0x39, 0x2b, 255}},
        {"dark rim of the coin", 0.5f, 0.97f, {0xb8, 0x86, 0x2b, 255}},
    };
    for (int size : {128, 256}) {
        std::vector<std::uint8_t> rgba = EmblemPainter::Paint(size);
        ASSERT_EQ(rgba.size(), static_cast<size_t>(size * size * 4));
        for (const PointCase& c : cases) {
            Rgba got = PixelAt(rgba, size, c.x, c.y);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(got[i], c.colour[i], 3)
                    << c.where << " at " << size << ", channel " << i;
            }
        }
    }
}

// The coin's gradient runs from light gold at the top to dark gold at the bottom.
TEST(EmblemPainterTest, TheCoinDarkensTowardsTheBottom) {
    std::vector<std::uint8_t> rgba = EmblemPainter::Paint(128);
    Rgba top = PixelAt(rgba, 128, 0.5f, 0.12f);
    Rgba bottom = PixelAt(rgba, 128, 0.5f, 0.85f);
    EXPECT_EQ(top[3], 255);
    EXPECT_GT(top[0] + top[1] + top[2], bottom[0] + bottom[1] + bottom[2] + 60);
    EXPECT_TRUE(EmblemPainter::Paint(0).empty());
}

}  // namespace
