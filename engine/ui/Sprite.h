// A picture an Image shows: a procedural shape (rectangle, rounded rectangle, ellipse, with an
// optional outline and vertical gradient) or a texture region. Pictures are values, so a screen
// can ask which one an image shows.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <optional>
#include <string>

namespace engine {

enum class SpriteShape { Rectangle, Ellipse };

struct Sprite {
    std::string name{};
    SpriteShape shape = SpriteShape::Rectangle;
    Color fill{};
    // When set, the fill runs from `fill` at the top to this at the bottom.
    std::optional<Color> bottomFill{};
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor{};
    // A valid texture draws instead of the shape, tinted by `fill`.
    TextureId texture{};
    Rect uv{0, 0, 1, 1};

    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
