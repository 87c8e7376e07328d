// Turns 2D draws into one vertex stream of quads, split into ranges by program, texture and
// scissor, and finds what opaque quads hide so that it is neither kept nor shaded.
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
    // Later quads sit nearer, so an opaque quad's cover hides only what was drawn before it.
    float depth;
};

enum class ShapeKind { None = 0, RoundedRect = 1, Ellipse = 2 };
enum class SampleKind { None = 0, Rgba = 1, Mask = 2 };

// A scissor box in GL window coordinates (origin bottom-left).
struct ScissorBox {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const ScissorBox&) const = default;
};

// The 2D program that draws a range; each leaves out the work its quads do not need.
enum class QuadProgram { Plain, Glyphs, Textured };

struct QuadRange {
    // GL texture name; 0 for plain shapes, which sample none.
    uint32_t texture = 0;
    std::optional<ScissorBox> scissor;
    QuadProgram program = QuadProgram::Plain;
    int firstQuad = 0;
    int quadCount = 0;
};

// Where an opaque quad decides every pixel alone: inside its soft edge, corners and outline,
// with a fill that lets nothing through. `depth` lies between its quad and the one before.
struct QuadCover {
    Rect area;
    std::optional<ScissorBox> scissor;
    float depth = 0;
};

class QuadBatch {
  public:
    // Four vertices a quad: top-left, top-right, bottom-left, bottom-right.
    static constexpr int VERTICES_PER_QUAD = 4;

    void Clear();
    // Drawable pixels per logical unit; shapes grow by a pixel or so for their soft edges.
    void SetPixelsPerUnit(float value) { pixelsPerUnit = std::max(value, 1e-3f); }
    // The UI's logical width; quads wholly beyond it are left out.
    void SetScreenWidth(float value) { screenWidth = value; }

    void AddRect(const RectDraw& def, const std::optional<ScissorBox>& scissor);
    void AddEllipse(const EllipseDraw& def, const std::optional<ScissorBox>& scissor);
    void AddTexture(const TextureDraw& def, uint32_t texture, bool mask,
                    const std::optional<ScissorBox>& scissor);
    void AddGlyphs(const GlyphDraw& def, uint32_t texture,
                   const std::optional<ScissorBox>& scissor);

    // After the frame's last draw: drops the quads that are off the screen or wholly behind a
    // later opaque one, and gives every quad and cover its depth. Without `dropHidden` every
    // quad stays and there are no covers.
    void Finish(bool dropHidden = true);

    const std::vector<QuadVertex>& Vertices() const { return vertices; }
    const std::vector<QuadRange>& Ranges() const { return ranges; }
    const std::vector<QuadCover>& Covers() const { return covers; }
    int QuadCount() const { return static_cast<int>(vertices.size()) / VERTICES_PER_QUAD; }
    // Quads that Finish dropped.
    int HiddenCount() const { return hiddenCount; }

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

    struct Cover {
        Rect area;
        std::optional<ScissorBox> scissor;
        int quad = 0;
    };

    static Shape BaseShape(const Rect& rect, const Affine2& transform, Color color);
    void AddShape(const Shape& s, uint32_t texture, const std::optional<ScissorBox>& scissor);
    QuadVertex MakeVertex(const Shape& s, Vec2 local) const;
    void Open(QuadProgram program, uint32_t texture, const std::optional<ScissorBox>& scissor);
    void AddQuadBounds(size_t firstVertex);
    void AddCovers(const Shape& s, const std::optional<ScissorBox>& scissor);
    std::vector<bool> HiddenQuads() const;
    void Compact(const std::vector<bool>& hidden);
    void AssignDepths();

    std::vector<QuadVertex> vertices;
    std::vector<QuadRange> ranges;
    // Per quad, its bounds in logical UI space.
    std::vector<Rect> bounds;
    std::vector<Cover> pending;
    std::vector<QuadCover> covers;
    int hiddenCount = 0;
    float pixelsPerUnit = 1;
    float screenWidth = UI_WIDTH;
};

}  // namespace engine
