// Draws a generated mesh at its object's transform, in its colours times one colour, with the
// scene's light; optionally with a picture whose offset can be stepped (a flipbook).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

#include <memory>

namespace engine {

class MeshRenderer : public Component {
  public:
    // Shared between the renderers that draw the same shape.
    std::shared_ptr<const MeshData> mesh;
    Color color{};

    // The picture on the mesh (none draws the colours alone); the mesh's texture coordinates
    // place it. Offset and scale move those coordinates as MeshTexture says: stepping the
    // offset through the cells of a sprite sheet plays it as a flipbook.
    TextureId texture;
    Vec2 textureOffset{};
    Vec2 textureScale{1, 1};

    MeshTexture Texture() const { return {texture, textureOffset, textureScale}; }
};

}  // namespace engine
