// Draws a generated mesh at its object's transform, in one colour, with the scene's light.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Component {
  public:
    // Shared between the renderers that draw the same shape.
    std::shared_ptr<const MeshData> mesh;
    Color color{};

    // A flipbook: the frames of a sheet of `sheetColumns` x `sheetRows`, row by row. The texture
    // offset picks the frame as it would pick a cell of a sprite sheet: x in [0, 1) across the
    // columns, y in (-1, 0] down the rows. With no sheet, `mesh` is drawn.
    std::vector<std::shared_ptr<const MeshData>> sheet;
    int sheetColumns = 1;
    int sheetRows = 1;
    Vec2 textureOffset{};

    // The mesh to draw now.
    const std::shared_ptr<const MeshData>& Shown() const;
};

}  // namespace engine
