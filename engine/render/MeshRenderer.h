// Draws a generated mesh at its object's transform, in one colour, with the scene's light.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

#include <memory>

namespace engine {

class MeshRenderer : public Component {
  public:
    // Shared between the renderers that draw the same shape.
    std::shared_ptr<const MeshData> mesh;
    Color color{};
};

}  // namespace engine
