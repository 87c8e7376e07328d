// The 2D batch: quads share a range until a texture or a scissor forces a new one.
#include "engine/render/gles3/QuadBatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

// Only the rectangle is set, so colour, corners, outline and transform keep the defaults of
// RectDraw. Tests that depend on alpha use Opaque instead.
RectDraw Sized(Rect rect) {
    RectDraw def;
    def.rect = rect;
    return def;
}

// The draw holds a span over the caller's quad, not a copy. The quad has to outlive the draw, so
// the tests keep it in a local variable; a temporary would leave the span dangling once the full
// expression ends.
GlyphDraw Glyphs(const GlyphQuad& quad) {
    GlyphDraw def;
    def.quads = std::span<const GlyphQuad>(&quad, 1);
    return def;
}

TEST(QuadBatch, ARangeHoldsOneProgramTextureAndScissor) {
    QuadBatch batch;
    GlyphQuad glyph;
    glyph.rect = {0, 0, 10, 10};
    ScissorBox clip{0, 0, 50, 50};
    TextureDraw picture;
    picture.rect = {0, 0, 8, 8};
    // The seven quads split 2, 2, 1, 1, 1. The picture shares texture 7 with the first glyphs but
    // needs another program, the next glyphs change only the texture, and the last only the
    // scissor. The fifth range therefore starts at quad 2 + 2 + 1 + 1 = 6.
    batch.AddGlyphs(Glyphs(glyph), 7, std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 7, std::nullopt);
    batch.AddRect(Sized({0, 0, 1, 1}), std::nullopt);
    batch.AddRect(Sized({0, 0, 5, 5}), std::nullopt);
    batch.AddTexture(picture, 7, false, std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 8, std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 8, clip);
    ASSERT_EQ(batch.Ranges().size(), 5u);
    EXPECT_EQ(batch.Ranges()[0].program, QuadProgram::Glyphs);
    EXPECT_EQ(batch.Ranges()[0].quadCount, 2);
    EXPECT_EQ(batch.Ranges()[1].program, QuadProgram::Plain);
    EXPECT_EQ(batch.Ranges()[1].texture, 0u);
    EXPECT_EQ(batch.Ranges()[1].quadCount, 2);
    EXPECT_EQ(batch.Ranges()[2].program, QuadProgram::Textured);
    EXPECT_EQ(batch.Ranges()[2].texture, 7u);
    EXPECT_EQ(batch.Ranges()[3].texture, 8u);
    EXPECT_EQ(batch.Ranges()[4].scissor, clip);
    EXPECT_EQ(batch.Ranges()[4].firstQuad, 6);
    EXPECT_EQ(batch.QuadCount(), 7);
}

// With 2 pixels per unit and y scaled by 0.5, a local unit is 2 pixels wide but 1 pixel high. The
// edge is 1.5 pixels on both axes, so the quad grows by 0.75 local units in x and 1.5 in y. Growth
// happens before the transform, hence (20 - 1.5) * 0.5 for the top.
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
    // Local coordinates count from the centre of the rectangle: half of 100 and half of 40, each
    // plus its growth. Vertex 0 is the top left corner and vertex 3 the bottom right, which is why
    // they carry the two ends of the gradient.
    EXPECT_FLOAT_EQ(v[3].localX, 50 + 0.75f);
    EXPECT_FLOAT_EQ(v[3].localY, 20 + 1.5f);
    EXPECT_FLOAT_EQ(v[0].shape[2], 20) << "radius held to half the short side";
    EXPECT_GT(v[0].color[0], 0.99f);
    EXPECT_LT(v[3].color[0], 0.01f);
    EXPECT_GT(v[3].color[2], 0.99f);
}

// A rectangle without width and a glyph draw without quads must not open a range either, or the
// renderer would be handed a range of zero quads.
TEST(QuadBatch, EmptyShapesAddNothing) {
    QuadBatch batch;
    batch.AddRect(Sized({0, 0, 0, 10}), std::nullopt);
    batch.AddGlyphs(GlyphDraw{}, 3, std::nullopt);
    EXPECT_EQ(batch.QuadCount(), 0);
    EXPECT_TRUE(batch.Ranges().empty());
}

// Alpha is exactly 1 because that decides whether a quad may hide others: the case with 0.99 hides
// nothing.
RectDraw Opaque(Rect rect) {
    RectDraw def = Sized(rect);
    def.color = {0.2f, 0.4f, 0.6f, 1};
    return def;
}

struct Occlusion {
    const char* what;
    RectDraw front;
    bool hidden;
};

// A small quad behind a large one in front of it, drawn later.
class QuadBatchOcclusion : public testing::TestWithParam<Occlusion> {};

TEST_P(QuadBatchOcclusion, AQuadWhollyBehindALaterOpaqueOneIsDropped) {
    QuadBatch batch;
    batch.SetPixelsPerUnit(2);
    // The circle reaches from 80 to 120 on both axes. At 2 pixels per unit its soft edge adds
    // 0.75, so a front has to be solid from 79.25 to 120.75 to hide it.
    batch.AddEllipse(EllipseDraw::Circle({100, 100}, 20, {1, 0, 0, 1}), std::nullopt);
    batch.AddRect(GetParam().front, std::nullopt);
    // Hidden quads are removed here, not while adding, since a quad can only be judged once the
    // later ones are known. The two counts always add up to the two quads drawn.
    batch.Finish();
    EXPECT_EQ(batch.HiddenCount(), GetParam().hidden ? 1 : 0) << GetParam().what;
    EXPECT_EQ(batch.QuadCount(), GetParam().hidden ? 1 : 2) << GetParam().what;
}

// The draw is taken by value, so each case changes its own copy and FRONT stays as it is.
RectDraw With(RectDraw def, const std::function<void(RectDraw&)>& change) {
    change(def);
    return def;
}

// Spans 40 to 160, well clear of the circle on every side, so each case below fails or passes
// through the one property it changes.
const RectDraw FRONT = Opaque({40, 40, 120, 120});

// A corner radius of 30 leaves full-width and full-height bands that start near 70, before the
// circle at 79.25. A radius of 60 is half the side, so no band is left. An outline of 40 moves the
// solid fill in to 80, which is too late. In the last case the front spans 79 to 121, yet its own
// soft edge does not count as solid.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadBatchOcclusion,
    testing::Values(
        Occlusion{"opaque, all around", FRONT, true},
        Occlusion{"round corners kept clear", With(FRONT, [](RectDraw& d) { d.cornerRadius = 30; }),
                  true},
        Occlusion{"round corners reaching the circle",
                  With(FRONT, [](RectDraw& d) { d.cornerRadius = 60; }), false},
        Occlusion{"a gradient of solid colours",
                  With(FRONT,
                       [](RectDraw& d) {
                           d.bottomColor = Color{0, 0, 0, 1};
                       }),
                  true},
        Occlusion{"see-through", With(FRONT, [](RectDraw& d) { d.color.a = 0.99f; }), false},
        Occlusion{"see-through at the bottom",
                  With(FRONT,
                       [](RectDraw& d) {
                           d.bottomColor = Color{0, 0, 0, 0.5f};
                       }),
                  false},
        Occlusion{"a wide outline over the circle",
                  With(FRONT, [](RectDraw& d) { d.outlineWidth = 40; }), false},
        Occlusion{"turned",
                  With(FRONT,
                       [](RectDraw& d) {
                           // The turned square still surrounds the circle, since the largest
                           // circle inside it has radius 60 at any angle. The expected result is
                           // still false: a rotated front does not hide anything.
                           d.transform = Affine2::About({100, 100}, 5, {1, 1});
                       }),
                  false},
        Occlusion{"only part of it", Opaque({90, 40, 120, 120}), false},
        Occlusion{"the circle's own size: its soft edge shows", Opaque({79, 79, 42, 42}), false}),
    [](const testing::TestParamInfo<Occlusion>& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so the free text
        // in what goes into the failure message and the index into the name.
        return "Case" + std::to_string(info.index);
    });

TEST(QuadBatch, AnOpaqueQuadHidesOnlyWhatCameBeforeIt) {
    QuadBatch batch;
    batch.AddRect(Opaque({0, 0, 200, 200}), std::nullopt);
    batch.AddRect(Opaque({50, 50, 20, 20}), std::nullopt);
    batch.Finish();
    EXPECT_EQ(batch.HiddenCount(), 0);
    ASSERT_EQ(batch.QuadCount(), 2);
    // Each quad has four vertices, so vertex 4 is the first of the second quad. A smaller depth is
    // nearer.
    EXPECT_GT(batch.Vertices()[0].depth, batch.Vertices()[4].depth) << "later quads are nearer";
}

TEST(QuadBatch, QuadsOffTheScreenAreDropped) {
    QuadBatch batch;
    // The first rectangle ends at y = -100 and the second begins 4 units below the bottom. The
    // third ends at 1 on both axes and must stay. Quads off the screen count as hidden too.
    batch.AddRect(Sized({-100, -300, 540, 200}), std::nullopt);
    batch.AddRect(Sized({0, UI_HEIGHT + 4, 540, 200}), std::nullopt);
    batch.AddRect(Sized({-100, -100, 101, 101}), std::nullopt);
    batch.Finish();
    EXPECT_EQ(batch.HiddenCount(), 2);
    ASSERT_EQ(batch.QuadCount(), 1);
    EXPECT_LT(batch.Vertices()[0].x, 0) << "the one reaching into the screen stays";
}

// A hidden quad between two of the same kind lets them share one range again.
TEST(QuadBatch, DroppingHiddenQuadsJoinsTheRangesAroundThem) {
    QuadBatch batch;
    GlyphQuad glyph;
    glyph.rect = {10, 10, 10, 10};
    batch.AddRect(Sized({300, 300, 10, 10}), std::nullopt);
    batch.AddGlyphs(Glyphs(glyph), 5, std::nullopt);
    batch.AddRect(Opaque({0, 0, 100, 100}), std::nullopt);
    // Before Finish the order is plain, glyphs, plain. The large rectangle covers the glyph but
    // not the square at 300, so the two plain quads become neighbours and one range can draw both.
    ASSERT_EQ(batch.Ranges().size(), 3u);
    batch.Finish();
    EXPECT_EQ(batch.HiddenCount(), 1);
    ASSERT_EQ(batch.Ranges().size(), 1u);
    EXPECT_EQ(batch.Ranges()[0].quadCount, 2);
}

TEST(QuadBatch, CoversLieWithinTheShapeAndBetweenItsDepthAndTheOneBefore) {
    QuadBatch batch;
    batch.SetPixelsPerUnit(2);
    batch.AddEllipse(EllipseDraw::Circle({25, 25}, 25, {1, 1, 1, 1}), std::nullopt);
    RectDraw card = Opaque({100, 200, 200, 100});
    card.cornerRadius = 20;
    card.outlineWidth = 4;
    ScissorBox clip{0, 0, 400, 400};
    batch.AddRect(card, clip);
    // The translucent copy must add no cover, and neither does the circle, so both covers belong
    // to the opaque card.
    batch.AddRect(With(card, [](RectDraw& d) { d.color.a = 0.5f; }), std::nullopt);
    batch.Finish();
    const std::vector<QuadCover>& covers = batch.Covers();
    ASSERT_EQ(covers.size(), 2u) << "two bands that keep clear of the corners";
    for (const QuadCover& c : covers) {
        EXPECT_GE(c.area.x, 100 + 4 + 1);
        EXPECT_GE(c.area.y, 200 + 4 + 1);
        EXPECT_LE(c.area.Right(), 300 - 4 - 1);
        EXPECT_LE(c.area.Bottom(), 300 - 4 - 1);
        EXPECT_EQ(c.scissor, clip);
        // Later quads are nearer, so a cover is in front of the circle (vertex 0) but behind its
        // own card (vertex 4). At the card's depth or nearer, it could compete with the card
        // itself.
        EXPECT_LT(c.depth, batch.Vertices()[0].depth);
        EXPECT_GT(c.depth, batch.Vertices()[4].depth);
    }
    // Each band starts after the corner radius of 20, the outline of 4 and a margin of 1: the
    // first at y = 225, the second at x = 125.
    EXPECT_FLOAT_EQ(covers[0].area.y, 200 + 20 + 5);
    EXPECT_FLOAT_EQ(covers[1].area.x, 100 + 20 + 5);
}

// The second rectangle would hide the first if removal were on, so the count of 2 shows that the
// flag took effect.
TEST(QuadBatch, WithoutRemovalEveryQuadStaysAndNothingCovers) {
    QuadBatch batch;
    batch.AddRect(Sized({10, 10, 10, 10}), std::nullopt);
    batch.AddRect(Opaque({0, 0, 100, 100}), std::nullopt);
    batch.Finish(false);
    EXPECT_EQ(batch.QuadCount(), 2);
    EXPECT_TRUE(batch.Covers().empty());
}

}  // namespace
}  // namespace engine
