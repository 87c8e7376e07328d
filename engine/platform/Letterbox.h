// Fits the logical 540 x 960 portrait space into a drawable of any size: same aspect, centred,
// with bars on the two spare sides. A window wider than the portrait also offers the whole of
// its width at the portrait's scale, for screens that lay out across it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Letterbox {
  public:
    static constexpr int LOGICAL_WIDTH = 540;
    static constexpr int LOGICAL_HEIGHT = 960;

    explicit Letterbox(PixelSize drawable);

    // The area the logical space covers, in drawable pixels from the top-left corner.
    PixelRect Viewport() const { return viewport; }
    // The same area from the bottom-left corner, as glViewport takes it.
    PixelRect GlViewport() const;
    // Drawable pixels per logical unit; 0 for an empty drawable.
    float Scale() const { return scale; }

    // Drawable pixel (top-left origin) to logical point; the logical origin for an empty drawable.
    Vec2 ToLogical(Vec2 pixel) const;
    Vec2 ToDrawable(Vec2 logical) const;

    // The drawable's whole width at the portrait's height and place; the portrait's own area
    // when the drawable is no wider than it.
    PixelRect WindowViewport() const;
    // That area's width in logical units, never less than the portrait's.
    float WindowWidth() const;
    // Where the portrait's left edge lies in that width.
    float PortraitLeft() const;

  private:
    PixelSize drawable;
    PixelRect viewport;
    float scale = 0;
};

}  // namespace engine
