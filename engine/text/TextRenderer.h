// Draws laid-out text through the renderer, keeping the atlas pages uploaded as textures.
#pragma once

#include "engine/render/Affine2.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <vector>

namespace engine {

// One per atlas and renderer; both must outlive it.
class TextRenderer {
  public:
    TextRenderer(Renderer& renderer, GlyphAtlas& atlas);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    // `transform` carries box space (the layout's origin at the box's top-left) into logical
    // UI space; `opacity` fades the whole text.
    void Draw(const TextLayoutResult& layout, const Affine2& transform,
              const std::optional<Rect>& clip = std::nullopt, float opacity = 1);
    // Uploads pages that are new or changed; Draw does this first.
    void Sync();
    // The texture of an atlas page, none before it is uploaded.
    TextureId PageTexture(int page) const;

  private:
    Renderer& renderer;
    GlyphAtlas& atlas;
    std::vector<TextureId> pages;
    std::vector<GlyphQuad> pageQuads;
    std::vector<uint8_t> upload;
};

}  // namespace engine
