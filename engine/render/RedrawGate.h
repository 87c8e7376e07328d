// Tells what a frame would change on the screen: every draw of the frame is recorded as plain
// numbers with the area it covers and compared with the frame drawn last. Nothing changed: the
// renderer skips the frame and the screen keeps the last picture. A few draws changed: only the
// area they cover, before and after, needs drawing again.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// What the frame must draw, in logical UI space: `area` bounds every part, and `parts` are
// the separate places that changed (a ticking label at the top and a pulsing button at the
// bottom are two small parts, not the screen between them). The parts are the gate's, until
// its next End.
struct Redraw {
    bool needed = false;
    bool whole = false;
    Rect area;
    std::span<const Rect> parts;
};

class RedrawGate {
  public:
    // `uiWidth` is the logical width the viewport spans (see Renderer::SetUiWidth).
    void Begin(int drawableWidth, int drawableHeight, Viewport letterbox, Color clear,
               float uiWidth = UI_WIDTH);
    void Add(const RectDraw& def);
    void Add(const EllipseDraw& def);
    void Add(const TextureDraw& def);
    void Add(const GlyphDraw& def);
    void AddMesh(MeshId mesh, const Mat4& model, Color color, const Mat4& viewProjection,
                 Vec3 lightDir, const MeshTexture& texture = {});
    // The next frame is drawn whole: a texture's pixels changed, the window lost its picture,
    // or the picture is about to be read back.
    void Invalidate() { invalid = true; }
    // Compares the frame begun last with the one drawn before; a frame that needs drawing
    // becomes the one to compare with.
    Redraw End();
    // Where the frame drawn last draws anything, as a few rectangles that may hold some empty
    // space; valid until the next End.
    std::span<const Rect> Covered();

  private:
    enum class Tag : uint32_t { Rect, Ellipse, Texture, Glyphs, Mesh };
    struct Item {
        size_t begin = 0;
        Rect bounds;
    };
    struct Frame {
        std::vector<uint32_t> header;
        std::vector<uint32_t> words;
        std::vector<Item> items;
    };

    void Open(Tag tag, const Rect& bounds, const std::optional<Rect>& clip);
    bool SameItem(size_t now, size_t before) const;
    std::pair<size_t, size_t> Resync(size_t now, size_t before) const;
    void Compare(Redraw& redraw);
    static void AddPart(std::vector<Rect>& parts, Rect area);
    void Put(float value);
    void Put(uint32_t value);
    void Put(Color c);
    void Put(const Rect& r);
    void Put(const Affine2& t);
    void Put(const std::optional<Rect>& clip);
    void Put(TextureId texture);

    // More parts than this are drawn as the one area around them.
    static constexpr size_t MOST_PARTS = 8;
    // More places than this are covered as the one area around them.
    static constexpr size_t MOST_COVERS = 32;
    // How far apart in the two frames a shared draw is looked for after draws came or went.
    static constexpr size_t RESYNC_REACH = 32;

    // Kept from frame to frame, so that a steady run of frames allocates nothing.
    std::vector<Rect> parts;
    std::vector<Rect> covered;
    Frame current;
    Frame shown;
    float edgeMargin = 3;
    Rect screen{0, 0, UI_WIDTH, UI_HEIGHT};
    bool invalid = true;
};

}  // namespace engine
