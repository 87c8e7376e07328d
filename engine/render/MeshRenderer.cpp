#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The cell an offset lands in; offsets a hair under a cell's edge still count as that cell.
int Cell(float offset, int cells) {
    int cell = static_cast<int>(std::floor(offset * static_cast<float>(cells) + 1e-3f));
    return std::clamp(cell, 0, cells - 1);
}

}  // namespace

const std::shared_ptr<const MeshData>& MeshRenderer::Shown() const {
    if (sheet.empty() || sheetColumns < 1 || sheetRows < 1)
        return mesh;
    int column = Cell(textureOffset.x, sheetColumns);
    int row = Cell(-textureOffset.y, sheetRows);
    size_t frame = static_cast<size_t>(row * sheetColumns + column);
    return sheet[std::min(frame, sheet.size() - 1)];
}

}  // namespace engine
