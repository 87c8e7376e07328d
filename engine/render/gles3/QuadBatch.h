// Turns 2D draws into one vertex stream of quads, split into ranges by texture and scissor.
#pragma once

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Everything one shader needs to draw any 2D shape; see the 2D fragment shader.
struct QuadVertex {
    float x, y;
    // Position relative to the shape's centre, before the transform.
    float localX, localY;
    float u, v;
    float color[4];
    float outline[4];
    // Half width, half height, corner radius, outline width.
    float shape[4];
    // Shape kind (ShapeKind) and sample kind (SampleKind).
    float kind[2];
};

enum class ShapeKind { None = 0, RoundedRect = 1, Ellipse = 2 };
enum class SampleKind { None = 0, Rgba = 1, Mask = 2 };

// A scissor box in GL window coordinates (origin bottom-left).
struct ScissorBox {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const ScissorBox&) const = default;
};

struct QuadRange {
    // GL texture name; 0 when no quad in the range samples a texture.
    uint32_t texture = 0;
    std::optional<ScissorBox> scissor;
    int firstQuad = 0;
    int quadCount = 0;
};

class QuadBatch {
  public:
    // Four vertices a quad: top-left, top-right, bottom-left, bottom-right.
    static constexpr int VERTICES_PER_QUAD = 4;

    void Clear();
    // Drawable pixels per logical unit; shapes grow by a pixel or so for their soft edges.
    void SetPixelsPerUnit(float value) { pixelsPerUnit = std::max(value, 1e-3f); }

    void AddRect(const RectDraw& def, const std::optional<ScissorBox>& scissor);
    void AddEllipse(const EllipseDraw& def, const std::optional<ScissorBox>& scissor);
    void AddTexture(const TextureDraw& def, uint32_t texture, bool mask,
                    const std::optional<ScissorBox>& scissor);
    void AddGlyphs(const GlyphDraw& def, uint32_t texture,
                   const std::optional<ScissorBox>& scissor);

    const std::vector<QuadVertex>& Vertices() const { return vertices; }
    const std::vector<QuadRange>& Ranges() const { return ranges; }
    int QuadCount() const { return static_cast<int>(vertices.size()) / VERTICES_PER_QUAD; }

  private:
    struct Shape {
        Rect rect;
        Affine2 transform;
        Color top, bottom, outline;
        float radius = 0, outlineWidth = 0;
        ShapeKind shape = ShapeKind::RoundedRect;
        SampleKind sample = SampleKind::None;
        Rect uv{0, 0, 1, 1};
    };

    static Shape BaseShape(const Rect& rect, const Affine2& transform, Color color);
    void AddShape(const Shape& s, uint32_t texture, const std::optional<ScissorBox>& scissor);
    QuadVertex MakeVertex(const Shape& s, Vec2 local) const;
    void Open(uint32_t texture, const std::optional<ScissorBox>& scissor);

    std::vector<QuadVertex> vertices;
    std::vector<QuadRange> ranges;
    float pixelsPerUnit = 1;
};

}  // namespace engine
