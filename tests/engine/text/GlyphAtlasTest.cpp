// Packing glyph bitmaps into atlas pages on demand.
#include "tests/engine/text/FontFixture.h"

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Asks atlases for glyphs of the real fonts and checks what comes back: a page index and a region,
// with page -1 where nothing was placed. Repeated requests share one entry, full pages lead to new
// ones, and each change is reported once for upload. Pages of 64 pixels make the limits easy to
// reach. This helper compares half-open rectangles, so regions that merely share an edge do not
// overlap.
bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class GlyphAtlasTest : public test::FontFixture {};

TEST(GlyphAtlasRaster, RoundsUpToAFewSizes) {
    EXPECT_EQ(GlyphAtlas::RasterSize(1), 8);
    EXPECT_EQ(GlyphAtlas::RasterSize(8), 8);
    // A size between two steps goes up to the next one, never down, and sizes beyond the ends are
    // clamped to 8 and 256.
    EXPECT_EQ(GlyphAtlas::RasterSize(8.5f), 10);
    EXPECT_EQ(GlyphAtlas::RasterSize(24), 24);
    EXPECT_EQ(GlyphAtlas::RasterSize(25), 28);
    EXPECT_EQ(GlyphAtlas::RasterSize(1000), 256);
}

TEST_F(GlyphAtlasTest, RasterisesEachGlyphOncePerSizeAndFont) {
    GlyphAtlas atlas;
    const AtlasGlyph& a = atlas.Get(*regular, 'A', 24);
    // Equal addresses show that the second request found the stored entry. The reference is read
    // again after two more glyphs are added, so entries must not move as the atlas grows.
    EXPECT_EQ(&atlas.Get(*regular, 'A', 24), &a);
    atlas.Get(*regular, 'A', 32);
    atlas.Get(*bold, 'A', 24);
    EXPECT_EQ(atlas.GlyphCount(), 3);
    ASSERT_EQ(a.page, 0);
    const AtlasPage& page = atlas.Page(0);
    unsigned coverage = 0;
    for (int y = a.region.y; y < a.region.y + a.region.h; ++y) {
        for (int x = a.region.x; x < a.region.x + a.region.w; ++x) {
            coverage += page.pixels[static_cast<size_t>(y * page.width + x)];
        }
    }
    EXPECT_GT(coverage, 255u * 20);
}

TEST_F(GlyphAtlasTest, FullPagesOpenNewOnesWithoutOverlaps) {
    GlyphAtlas atlas(64);
    std::vector<AtlasGlyph> placed;
    for (char32_t c = 'A'; c <= 'Z'; ++c) {
        placed.push_back(atlas.Get(*regular, c, 20));
    }
    EXPECT_GT(atlas.PageCount(), 1);
    for (size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& g = placed[i];
        ASSERT_GE(g.page, 0);
        EXPECT_LE(g.region.x + g.region.w, 64);
        EXPECT_LE(g.region.y + g.region.h, 64);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(placed[j].page == g.page && Overlap(placed[j].region, g.region))
                << "glyphs " << i << " and " << j;
        }
    }
}

TEST_F(GlyphAtlasTest, BlanksAndOversizedGlyphsHaveNoPage) {
    GlyphAtlas atlas(64);
    EXPECT_EQ(atlas.Get(*regular, ' ', 24).page, -1);
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // A W at 256 pixels cannot fit a 64-pixel page. Unlike the blank, which is requested before
    // the sink is set, this request must log exactly one message.
    EXPECT_EQ(atlas.Get(*regular, 'W', 256).page, -1);
    Log::SetSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(GlyphAtlasTest, ReportsWhatChangedOnce) {
    GlyphAtlas atlas;
    atlas.Get(*regular, 'A', 24);
    ASSERT_TRUE(atlas.TakeDirty(0).has_value());
    EXPECT_FALSE(atlas.TakeDirty(0).has_value());
    const AtlasGlyph& b = atlas.Get(*regular, 'B', 24);
    std::optional<AtlasRegion> dirty = atlas.TakeDirty(0);
    ASSERT_TRUE(dirty.has_value());
    EXPECT_EQ(*dirty, b.region);
    // A page index that does not exist reports no change.
    EXPECT_FALSE(atlas.TakeDirty(5).has_value());
}

}  // namespace
}  // namespace engine
