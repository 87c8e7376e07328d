// Records shared by every renderer backend: rectangles, handles and the definitions of 2D draws.
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/Affine2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The logical UI space: portrait, origin top-left, y down, fitted into the letterbox viewport.
constexpr float UI_WIDTH = 540.0f;
constexpr float UI_HEIGHT = 960.0f;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
    // The axis-aligned bounds of this rectangle carried through a transform.
    Rect Transformed(const Affine2& t) const {
        Vec2 p[4] = {t.Apply({x, y}), t.Apply({x + w, y}), t.Apply({x, y + h}),
                     t.Apply({x + w, y + h})};
        Rect out{p[0].x, p[0].y, 0, 0};
        float right = p[0].x, bottom = p[0].y;
        for (const Vec2& q : p) {
            out.x = std::min(out.x, q.x);
            out.y = std::min(out.y, q.y);
            right = std::max(right, q.x);
            bottom = std::max(bottom, q.y);
        }
        out.w = right - out.x;
        out.h = bottom - out.y;
        return out;
    }
    // The overlap of two rectangles; zero-sized when they do not meet.
    static Rect Intersect(const Rect& p, const Rect& q) {
        float left = std::max(p.x, q.x), top = std::max(p.y, q.y);
        float right = std::min(p.Right(), q.Right()), bottom = std::min(p.Bottom(), q.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

// A region of the drawable in pixels, origin top-left, y down (as the window reports it).
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Viewport&) const = default;
    // The largest centred region of the drawable with the UI's aspect ratio (bars on two sides).
    static Viewport Letterbox(int drawableWidth, int drawableHeight) {
        float scale = std::min(drawableWidth / UI_WIDTH, drawableHeight / UI_HEIGHT);
        int w = static_cast<int>(std::lround(UI_WIDTH * scale));
        int h = static_cast<int>(std::lround(UI_HEIGHT * scale));
        return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
    }
};

// Handles: index starts at one so that a zero handle means none; a stale generation is refused.
struct TextureId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsValid() const { return index != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

struct MeshId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsValid() const { return index != 0; }
    constexpr bool operator==(const MeshId&) const = default;
};

// A picture on a mesh. The mesh's texture coordinates are multiplied by `scale`, then moved by
// `offset` the way a sprite sheet's cells are stepped: x to the right across the columns, y
// negative down the rows (an offset of (0.5, -0.5) shows the bottom-right cell of a 2 x 2 sheet
// whose cell the coordinates span); a mesh texture repeats past its edges. Texels less than half
// opaque are cut away and the rest draw opaque, so cut-out figures need no sorting.
struct MeshTexture {
    TextureId texture;
    Vec2 offset{};
    Vec2 scale{1, 1};
    constexpr bool operator==(const MeshTexture&) const = default;
};

// RGBA8 pixels are straight (not premultiplied) alpha; A8 is one coverage byte per pixel.
enum class TextureFormat { RGBA8, A8 };

// A rounded rectangle: fill (or a vertical gradient), optional inner outline.
struct RectDraw {
    Rect rect;
    Color color;
    // When set, the fill runs from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    float cornerRadius = 0;
    // Drawn inside the edge; a transparent fill with an outline draws a frame.
    float outlineWidth = 0;
    Color outlineColor;
    Affine2 transform;
    // Scissor in logical UI space; none draws unclipped.
    std::optional<Rect> clip;
};

// An ellipse inscribed in `rect` (a circle when the rect is square).
struct EllipseDraw {
    Rect rect;
    Color color;
    float outlineWidth = 0;
    Color outlineColor;
    Affine2 transform;
    std::optional<Rect> clip;

    static EllipseDraw Circle(Vec2 center, float radius, Color color) {
        EllipseDraw def;
        def.rect = {center.x - radius, center.y - radius, radius * 2, radius * 2};
        def.color = color;
        return def;
    }
};

// A texture (or a part of it) stretched over `rect`; an A8 texture draws as a mask in `tint`.
struct TextureDraw {
    TextureId texture;
    Rect rect;
    Rect uv{0, 0, 1, 1};
    Color tint;
    float cornerRadius = 0;
    Affine2 transform;
    std::optional<Rect> clip;
};

// One glyph of laid-out text: a coverage mask from an atlas page.
struct GlyphQuad {
    Rect rect;
    Rect uv;
    Color color;
    // How far the top edge sits right of the bottom edge (italics).
    float skew = 0;
    int page = 0;
};

// Glyphs that share one atlas texture; `page` of each quad is not looked at here.
struct GlyphDraw {
    TextureId texture;
    std::span<const GlyphQuad> quads;
    // Multiplies every glyph's alpha (fades of a whole label).
    float opacity = 1;
    Affine2 transform;
    std::optional<Rect> clip;
};

// A corner of a see-through strip in the 3D scene (a trail), in world space, straight alpha.
struct RibbonVertex {
    Vec3 position;
    Color color;
};

// What one frame drew, counted from BeginFrame.
struct RenderStats {
    int rects = 0;
    int ellipses = 0;
    int textures = 0;
    int glyphs = 0;
    int meshes = 0;
    int ribbonTriangles = 0;
    // Batches sent to the GPU; always zero on the null renderer.
    int drawCalls = 0;
    // The frame matched the last one drawn, so nothing was drawn again and the screen still
    // shows that one.
    bool unchanged = false;
    // When only part of the frame was drawn again: that part, in logical UI space.
    std::optional<Rect> redrawnArea;
    // With part present on: the parts of the drawable to show instead of swapping, in pixels;
    // none swaps the frame.
    std::vector<PixelRect> presentParts;
    // In a frame with 3D in it: how many places of the UI's kept picture were drawn again
    // (none when the UI did not change).
    int hudParts = 0;
    // The GPU's time for an earlier drawn frame, when GPU timing is on and a result came in.
    std::optional<double> gpuSeconds;
};

}  // namespace engine
