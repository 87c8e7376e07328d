// The 2D batch: quads share a range until a texture or a scissor forces a new one.
#include "engine/render/gles3/QuadBatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

RectDraw Sized(Rect rect) {
    RectDraw def;
    def.rect = rect;
    return def;
}

GlyphDraw Glyphs(const GlyphQuad& quad) {
    GlyphDraw def;
    def.quads = std::span<const GlyphQuad>(&quad, 1);
    return def;
}

TEST(QuadBatch, PlainShapesJoinTheOpenTextureRange) {
    QuadBatch batch;
    GlyphQuad glyph;
    glyph.rect = {0, 0, 10, 10};
    ScissorBox clip{0, 0, 50, 50};
    batch.AddRect(Sized({0, 0, 1, 1}), std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 7, std::nullopt);
    batch.AddRect(Sized({0, 0, 5, 5}), std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 7, std::nullopt);
    ASSERT_EQ(batch.Ranges().size(), 1u);
    EXPECT_EQ(batch.Ranges()[0].texture, 7u);
    EXPECT_EQ(batch.Ranges()[0].quadCount, 4);
    batch.AddGlyphs(Glyphs(glyph), 8, std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 8, clip);
    ASSERT_EQ(batch.Ranges().size(), 3u);
    EXPECT_EQ(batch.Ranges()[1].texture, 8u);
    EXPECT_EQ(batch.Ranges()[2].scissor, clip);
    EXPECT_EQ(batch.Ranges()[2].firstQuad, 5);
    EXPECT_EQ(batch.QuadCount(), 6);
}

TEST(QuadBatch, ShapesGrowByTheirSoftEdgeInScreenPixels) {
    QuadBatch batch;
    batch.SetPixelsPerUnit(2);
    RectDraw def;
    def.rect = {10, 20, 100, 40};
    def.color = {1, 0, 0, 1};
    def.bottomColor = Color{0, 0, 1, 1};
    def.cornerRadius = 500;
    def.transform = Affine2::Scale({1, 0.5f});
    batch.AddRect(def, std::nullopt);
    const std::vector<QuadVertex>& v = batch.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 10 - 0.75f);
    EXPECT_FLOAT_EQ(v[0].y, (20 - 1.5f) * 0.5f);
    EXPECT_FLOAT_EQ(v[3].localX, 50 + 0.75f);
    EXPECT_FLOAT_EQ(v[3].localY, 20 + 1.5f);
    EXPECT_FLOAT_EQ(v[0].shape[2], 20) << "radius held to half the short side";
    EXPECT_GT(v[0].color[0], 0.99f);
    EXPECT_LT(v[3].color[0], 0.01f);
    EXPECT_GT(v[3].color[2], 0.99f);
}

TEST(QuadBatch, EmptyShapesAddNothing) {
    QuadBatch batch;
    batch.AddRect(Sized({0, 0, 0, 10}), std::nullopt);
    batch.AddGlyphs(GlyphDraw{}, 3, std::nullopt);
    EXPECT_EQ(batch.QuadCount(), 0);
    EXPECT_TRUE(batch.Ranges().empty());
}

}  // namespace
}  // namespace engine
