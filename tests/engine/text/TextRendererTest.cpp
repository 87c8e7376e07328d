// Drawing laid-out text through a renderer, with the atlas uploaded as textures.
#include "tests/engine/text/FontFixture.h"

#include "engine/render/null/NullRenderer.h"
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Lays text out into an atlas, draws it through a renderer that records its calls, and reads the
// records back. The text renderer turns atlas pages into textures and owns them, so the tests
// compare live textures and draws with the page count. Layout has to come before drawing, because
// it fills the atlas, and the draw must lie between BeginFrame and EndFrame.
class TextRendererTest : public test::FontFixture {
  protected:
    TextLayoutResult Lay(std::string_view text) {
        TextLayoutDef def;
        def.width = 300;
        def.height = 100;
        return TextLayout(Fonts(), atlas).Layout(text, def);
    }

    GlyphAtlas atlas;
    NullRenderer renderer;
};

TEST_F(TextRendererTest, DrawsEveryGlyphFromItsPageTexture) {
    TextLayoutResult layout = Lay("<u>Hello</u> coins");
    {
        TextRenderer text(renderer, atlas);
        renderer.BeginFrame(540, 960, {0, 0, 540, 960}, {});
        text.Draw(layout, Affine2::Translate({20, 30}), std::nullopt, 0.5f);
        renderer.EndFrame();
        EXPECT_EQ(renderer.LiveTextureCount(), 1);
        EXPECT_EQ(renderer.Stats().glyphs, 10);
        EXPECT_EQ(renderer.Stats().rects, 1);
        // The glyphs are the last draw, so the underline rectangle comes before them.
        const DrawRecord& glyphs = renderer.Draws().back();
        EXPECT_EQ(glyphs.kind, DrawKind::Glyphs);
        EXPECT_EQ(glyphs.texture, text.PageTexture(0));
        // The opacity argument of 0.5 must reach the recorded colour.
        EXPECT_FLOAT_EQ(glyphs.color.a, 0.5f);
        EXPECT_GE(glyphs.bounds.x, 20);
        EXPECT_GE(glyphs.bounds.y, 30);
    }
    // Leaving the block destroys the text renderer, which must release its textures while the
    // renderer still exists.
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
}

TEST_F(TextRendererTest, SplitsGlyphsByPage) {
    GlyphAtlas small(64);
    TextLayoutDef def;
    def.width = 500;
    def.height = 100;
    TextLayoutResult layout = TextLayout(Fonts(), small).Layout("ABCDEFGHIJKLMNOP", def);
    ASSERT_GT(small.PageCount(), 1);
    TextRenderer text(renderer, small);
    renderer.BeginFrame(540, 960, {0, 0, 540, 960}, {});
    text.Draw(layout, Affine2::Identity());
    renderer.EndFrame();
    EXPECT_EQ(renderer.LiveTextureCount(), small.PageCount());
    EXPECT_EQ(renderer.Stats().glyphs, 16);
    // Glyphs that share a page go out in one draw, so 16 glyphs need as many draws as there are
    // pages.
    EXPECT_EQ(static_cast<int>(renderer.Draws().size()), small.PageCount());
}

}  // namespace
}  // namespace engine
