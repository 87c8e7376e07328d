// The headless renderer: neutral answers, per-frame counts and the record of 2D draws.
#include "tests/support/RowName.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/null/NullRenderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Drives the headless renderer through frames and checks its counts, its draw records, the handles
// it gives out and the pixels it reads back. Begin opens a frame that fills the drawable, and
// draws count only between it and EndFrame. The fixture collects the log lines, so a test can also
// demand that a refusal is reported, and how often. The letterbox cases at the end test the
// viewport sum without a renderer.
class NullRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captured this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { Log::SetSink(nullptr); }
    void Begin() { renderer.BeginFrame(540, 960, {0, 0, 540, 960}, Color{0.1f, 0.2f, 0.3f}); }

    NullRenderer renderer;
    std::vector<std::string> logged;
};

TEST_F(NullRendererTest, CountsWhatAFrameDraws) {
    // Four by four pixels of four bytes.
    std::vector<uint8_t> white(4 * 4 * 4, 255);
    TextureId texture = renderer.CreateTexture(4, 4, TextureFormat::RGBA8, white);
    MeshId mesh = renderer.CreateMesh(MeshFactory::Box({1, 1, 1}));
    GlyphQuad quads[3];
    Begin();
    renderer.DrawRect({});
    renderer.DrawRect({});
    renderer.DrawEllipse(EllipseDraw::Circle({10, 10}, 5, {}));
    TextureDraw image;
    image.texture = texture;
    renderer.DrawTexture(image);
    GlyphDraw glyphs;
    glyphs.texture = texture;
    glyphs.quads = quads;
    renderer.DrawGlyphs(glyphs);
    renderer.DrawMesh(mesh, Mat4::Identity(), {});
    renderer.EndFrame();
    EXPECT_EQ(renderer.Stats().rects, 2);
    EXPECT_EQ(renderer.Stats().ellipses, 1);
    EXPECT_EQ(renderer.Stats().textures, 1);
    // The three quads count as three glyphs here but as one entry in Draws, which thus holds two
    // rects, an ellipse, a texture and one glyph draw. The mesh is counted but not recorded there.
    EXPECT_EQ(renderer.Stats().glyphs, 3);
    EXPECT_EQ(renderer.Stats().meshes, 1);
    EXPECT_EQ(renderer.Draws().size(), 5u);
    EXPECT_EQ(renderer.FrameCount(), 1);
    Begin();
    // The counts survive EndFrame so they can be read, and the next BeginFrame clears them.
    EXPECT_EQ(renderer.Stats().rects, 0);
    EXPECT_TRUE(renderer.Draws().empty());
}

TEST_F(NullRendererTest, IgnoresDrawsOutsideAFrameAndSaysSoOnce) {
    renderer.DrawRect({});
    renderer.DrawRect({});
    EXPECT_EQ(renderer.Stats().rects, 0);
    // Two refused draws leave a single line, so a caller that draws at the wrong time does not
    // flood the log.
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(NullRendererTest, RecordsTransformedBoundsColourAndClip) {
    RectDraw card;
    card.rect = {10, 10, 100, 50};
    card.color = Color::Hex(0xFFD700);
    // A quarter turn about the centre (60, 35) makes 100 x 50 into 50 x 100, which starts at 60 -
    // 25 = 35 and 35 - 50 = -15.
    card.transform = Affine2::About(card.rect.Center(), 90, {1, 1});
    card.clip = Rect{0, 0, 200, 200};
    RectDraw squashed;
    squashed.rect = {0, 0, 100, 100};
    squashed.transform = Affine2::About({50, 50}, 0, {1, 0.5f});
    Begin();
    renderer.DrawRect(card);
    renderer.DrawRect(squashed);
    const DrawRecord& r = renderer.Draws()[0];
    EXPECT_NEAR(r.bounds.x, 35, 1e-3f);
    EXPECT_NEAR(r.bounds.y, -15, 1e-3f);
    EXPECT_NEAR(r.bounds.w, 50, 1e-3f);
    EXPECT_NEAR(r.bounds.h, 100, 1e-3f);
    EXPECT_EQ(r.color, card.color);
    // The clip is stored beside the bounds and does not cut them; the y of -15 above lies outside
    // it.
    EXPECT_EQ(r.clip, card.clip);
    // Halving the height about y 50 leaves 25 to 75.
    EXPECT_EQ(renderer.Draws()[1].bounds, (Rect{0, 25, 100, 50}));
}

TEST_F(NullRendererTest, RefusesBadTexturesAndStaleHandles) {
    EXPECT_FALSE(
        renderer.CreateTexture(4, 4, TextureFormat::RGBA8, std::vector<uint8_t>(10)).IsValid());
    EXPECT_FALSE(renderer.CreateTexture(0, 4, TextureFormat::A8, {}).IsValid());
    // Creating without pixels is allowed, unlike passing a wrong number of them: the first call
    // needed 64 bytes and got 10.
    TextureId mask = renderer.CreateTexture(8, 8, TextureFormat::A8, {});
    ASSERT_TRUE(mask.IsValid());
    EXPECT_TRUE(renderer.UpdateTexture(mask, 4, 4, 4, 4, std::vector<uint8_t>(16)));
    // The size fits the bytes, but 6 + 4 = 10 runs past the edge at 8.
    EXPECT_FALSE(renderer.UpdateTexture(mask, 6, 6, 4, 4, std::vector<uint8_t>(16)));
    EXPECT_FALSE(renderer.UpdateTexture(mask, 0, 0, 4, 4, std::vector<uint8_t>(15)));
    renderer.DestroyTexture(mask);
    TextureId reused = renderer.CreateTexture(8, 8, TextureFormat::A8, {});
    // The slot is used again, so the index alone cannot tell old from new; another part of the id
    // must differ for the old handle to be refused.
    EXPECT_EQ(reused.index, mask.index);
    EXPECT_NE(reused, mask);
    EXPECT_FALSE(renderer.UpdateTexture(mask, 0, 0, 1, 1, std::vector<uint8_t>(1)));
    Begin();
    TextureDraw stale;
    stale.texture = mask;
    renderer.DrawTexture(stale);
    EXPECT_EQ(renderer.Stats().textures, 0);
    // Two refused creations, two refused updates, one update and one draw through the old handle.
    EXPECT_EQ(logged.size(), 6u);
}

TEST_F(NullRendererTest, RefusesBrokenMeshes) {
    MeshData broken = MeshFactory::Box({1, 1, 1});
    // A 37th index leaves a triangle unfinished.
    broken.indices.push_back(0);
    EXPECT_FALSE(renderer.CreateMesh(broken).IsValid());
    MeshId box = renderer.CreateMesh(MeshFactory::Box({1, 1, 1}));
    renderer.DestroyMesh(box);
    Begin();
    renderer.DrawMesh(box, Mat4::Identity(), {});
    EXPECT_EQ(renderer.Stats().meshes, 0);
    EXPECT_EQ(renderer.LiveMeshCount(), 0);
    // One line for the broken mesh and one for drawing the destroyed box.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(NullRendererTest, ReadsBackTheClearColourInsideTheLetterbox) {
    // The viewport covers columns 2 to 7 of 10, with a bar of two columns on either side.
    renderer.BeginFrame(10, 4, {2, 0, 6, 4}, Color{1, 0, 0});
    renderer.EndFrame();
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(pixels, w, h));
    ASSERT_EQ(pixels.size(), 10u * 4 * 4);
    EXPECT_EQ(pixels[0], 0);
    // Row 1, column 2 is the first column inside the viewport; column 8 below is the first one
    // past it.
    EXPECT_EQ(pixels[(1 * 10 + 2) * 4], 255);
    EXPECT_EQ(pixels[(1 * 10 + 8) * 4], 0);
    // The bars are black but opaque.
    EXPECT_EQ(pixels[3], 255);
}

struct LetterboxCase {
    int width, height;
    Viewport expected;
};

class LetterboxTest : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FitsThePortraitUi) {
    EXPECT_EQ(Viewport::Letterbox(GetParam().width, GetParam().height), GetParam().expected);
}

// The largest 540 x 960 shape that fits is centred, rounded to whole pixels. For 1920 x 1080 the
// width is 1080 * 540 / 960 = 607.5, so 608, and the left bar is (1920 - 608) / 2 = 656.
INSTANTIATE_TEST_SUITE_P(Drawables, LetterboxTest,
                         testing::Values(LetterboxCase{540, 960, {0, 0, 540, 960}},
                                         LetterboxCase{1080, 1920, {0, 0, 1080, 1920}},
                                         LetterboxCase{1000, 1000, {218, 0, 563, 1000}},
                                         LetterboxCase{1920, 1080, {656, 0, 608, 1080}},
                                         LetterboxCase{540, 1200, {0, 120, 540, 960}}),
                         [](const auto& info) {
                             return test_support::RowName(info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace engine
