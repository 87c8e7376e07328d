// What a texture holds with its smaller copies, as the renderer's memory log counts it.
#include "engine/render/TextureRules.h"

#include <gtest/gtest.h>

#include <string>

using engine::TextureFormat;
using engine::TextureRules;

// The longer side decides: it is halved, rounding down, until it reaches 1, and the count is then
// capped. 300 gives 300, 150, 75, 37, 18, 9, 4, 2, 1, so nine levels.
TEST(TextureRules, CountsTheLevelsOfAChainUpToTheMostAsked) {
    struct Case {
        int w, h, most, levels;
    };
    const Case cases[] = {
        {1, 1, 5, 1},       {2, 1, 5, 2},    {1024, 256, 5, 5}, {1024, 256, 20, 11},
        {128, 960, 20, 10}, {300, 7, 20, 9}, {64, 64, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(TextureRules::Levels(c.w, c.h, c.most), c.levels);
    }
}

// The sides are halved separately, rounding down but staying at least 1. For 3 x 5 in A8, at one
// byte a pixel, that is 15, then 1 x 2 = 2, then 1 x 1 = 1; RGBA8 takes four bytes a pixel.
TEST(TextureRules, AddsEachLevelAtHalfTheLastNeverBelowAPixel) {
    struct Case {
        int w, h;
        TextureFormat format;
        int levels;
        size_t bytes;
    };
    const Case cases[] = {
        {1024, 1024, TextureFormat::A8, 1, 1024 * 1024},
        {192, 192, TextureFormat::RGBA8, 1, 192 * 192 * 4},
        {1024, 256, TextureFormat::RGBA8, 5, (262144 + 65536 + 16384 + 4096 + 1024) * 4},
        {4, 1, TextureFormat::RGBA8, 3, (4 + 2 + 1) * 4},
        {3, 5, TextureFormat::A8, 3, 15 + 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(TextureRules::Bytes(c.w, c.h, c.format, c.levels), c.bytes);
    }
}
