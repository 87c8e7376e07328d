// Draws laid-out text through the renderer, keeping the atlas pages uploaded as textures.
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <span>

namespace engine {

// Submits laid-out text as rectangles and per-page glyph batches, and mirrors the atlas pages into
// textures that it creates and destroys itself. Draw runs Sync first, so glyphs placed in the
// atlas since the last draw have their pixels uploaded before any quad samples them. The texture
// list is indexed by atlas page number, which is how a quad's page finds its texture.
TextRenderer::TextRenderer(Renderer& target, GlyphAtlas& glyphAtlas)
    : renderer(target), atlas(glyphAtlas) {}

TextRenderer::~TextRenderer() {
    for (TextureId texture : pages) {
        renderer.DestroyTexture(texture);
    }
}

TextureId TextRenderer::PageTexture(int page) const {
    return page >= 0 && page < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(page)]
                                                              : TextureId{};
}

void TextRenderer::Sync() {
    for (int i = 0; i < atlas.PageCount(); ++i) {
        const AtlasPage& page = atlas.Page(i);
        // Taken before the new-page test, so a page's first full upload also uses up the region it
        // already covers.
        std::optional<AtlasRegion> dirty = atlas.TakeDirty(i);
        if (i >= static_cast<int>(pages.size())) {
            pages.push_back(
                renderer.CreateTexture(page.width, page.height, TextureFormat::A8, page.pixels));
            continue;
        }
        if (!dirty) {
            continue;
        }
        // Packs the changed rectangle without gaps between rows, since page rows are page.width
        // apart. With a width of 256 and a region at x 10, y 2, the first row is read from 2 * 256
        // + 10 = 522.
        upload.resize(static_cast<size_t>(dirty->w) * dirty->h);
        for (int row = 0; row < dirty->h; ++row) {
            auto source = page.pixels.begin() +
                          static_cast<std::ptrdiff_t>(dirty->y + row) * page.width + dirty->x;
            std::copy(source, source + dirty->w,
                      upload.begin() + static_cast<std::ptrdiff_t>(row) * dirty->w);
        }
        renderer.UpdateTexture(pages[static_cast<size_t>(i)], dirty->x, dirty->y, dirty->w,
                               dirty->h, upload);
    }
}

void TextRenderer::Draw(const TextLayoutResult& layout, const Affine2& transform,
                        const std::optional<Rect>& clip, float opacity) {
    Sync();
    for (const TextDecoration& line : layout.underlines) {
        RectDraw def;
        def.rect = line.rect;
        // Opacity is multiplied into the colour here, while glyph draws below pass it as a
        // separate field.
        def.color = line.color.WithAlpha(line.color.a * opacity);
        def.transform = transform;
        def.clip = clip;
        renderer.DrawRect(def);
    }
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        // One batch per page, because a draw binds a single texture. Pages without quads in this
        // layout cost no draw call.
        pageQuads.clear();
        std::copy_if(layout.glyphs.begin(), layout.glyphs.end(), std::back_inserter(pageQuads),
                     [page](const GlyphQuad& q) { return q.page == page; });
        if (pageQuads.empty()) {
            continue;
        }
        GlyphDraw def;
        def.texture = pages[static_cast<size_t>(page)];
        def.quads = pageQuads;
        def.opacity = opacity;
        def.transform = transform;
        def.clip = clip;
        renderer.DrawGlyphs(def);
    }
}

}  // namespace engine
