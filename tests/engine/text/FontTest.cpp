// Loading fonts and reading their metrics and bitmaps.
#include "tests/engine/text/FontFixture.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <unistd.h>

namespace engine {
namespace {

// Checks fonts through loose bounds and ratios instead of exact values: metrics in ems, glyph
// presence, kerning, then coverage bitmaps. The tests on this fixture read the two fonts that its
// base has loaded and checked for null in SetUp. Failed loads are tested without the fixture, with
// a log sink that gathers one message for each refused file.
class FontTest : public test::FontFixture {};

TEST_F(FontTest, MetricsAreInEms) {
    const FontMetrics& m = regular->Metrics();
    EXPECT_GT(m.ascender, 0.7f);
    EXPECT_LT(m.ascender, 1.2f);
    EXPECT_GT(m.descender, 0.1f);
    // The descender is a positive depth below the baseline, so it is added; 1e-3 allows for float
    // rounding.
    EXPECT_GE(m.lineHeight, m.ascender + m.descender - 1e-3f);
    EXPECT_GT(m.underlineThickness, 0);
    const GlyphMetrics& w = regular->Glyph('W');
    EXPECT_GT(w.advance, regular->Glyph('i').advance);
    EXPECT_GT(w.xMax, w.xMin);
    // Glyph bounds count y upwards from the baseline, so a tail below it gives a negative yMin.
    EXPECT_LT(regular->Glyph('g').yMin, 0);
    EXPECT_GT(bold->Glyph('W').advance, w.advance);
}

TEST_F(FontTest, KnowsWhichGlyphsItHasAndKernsPairs) {
    EXPECT_TRUE(regular->HasGlyph('A'));
    EXPECT_TRUE(regular->HasGlyph(0x2026));
    EXPECT_FALSE(regular->HasGlyph(0x10FFFD));
    EXPECT_LT(regular->Kerning('A', 'V'), 0);
    EXPECT_EQ(regular->Kerning('o', 'o'), 0);
}

TEST_F(FontTest, RasterisesCoverageAtThePixelSize) {
    GlyphBitmap small = regular->Rasterize('A', 16);
    GlyphBitmap large = regular->Rasterize('A', 64);
    ASSERT_GT(small.width, 0);
    EXPECT_EQ(small.pixels.size(), static_cast<size_t>(small.width * small.height));
    EXPECT_NEAR(large.height, small.height * 4, 4);
    EXPECT_NEAR(large.top, 64 * regular->Glyph('A').yMax, 2);
    unsigned coverage = std::accumulate(large.pixels.begin(), large.pixels.end(), 0u);
    EXPECT_GT(coverage, 255u * 100);
    EXPECT_EQ(regular->Rasterize(' ', 32).width, 0);
}

TEST(FontLoad, MissingOrBrokenFilesGiveNoFontAndAMessage) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::filesystem::path junk = std::filesystem::temp_directory_path() /
                                 ("crease-junk-font-" + std::to_string(getpid()) + ".ttf");
    std::ofstream(junk) << "not a font at all";
    EXPECT_EQ(Font::Load(test::FontPath("NoSuchFont.ttf")), nullptr);
    EXPECT_EQ(Font::Load(junk.string()), nullptr);
    // The sink holds the local lines by reference, so it is taken out before the ASSERT below,
    // which can return early.
    Log::SetSink(nullptr);
    std::filesystem::remove(junk);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("NoSuchFont.ttf"), std::string::npos);
    EXPECT_NE(lines[1].find(junk.filename().string()), std::string::npos);
}

}  // namespace
}  // namespace engine
