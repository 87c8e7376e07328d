// Viewport fitting and coordinate mapping for the logical portrait space.
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(PixelSize drawable) : drawable(drawable) {
    // An empty drawable leaves viewport and scale at zero, which the methods dividing by them test
    // first.
    if (drawable.width <= 0 || drawable.height <= 0) {
        return;
    }
    // The tighter axis decides: 1920 x 1080 gives min(3.56, 1.125), so the viewport is 608 x 1080
    // at x = 656.
    float fit = std::min(static_cast<float>(drawable.width) / LOGICAL_WIDTH,
                         static_cast<float>(drawable.height) / LOGICAL_HEIGHT);
    int width = std::clamp(static_cast<int>(std::lround(LOGICAL_WIDTH * fit)), 1, drawable.width);
    int height =
        std::clamp(static_cast<int>(std::lround(LOGICAL_HEIGHT * fit)), 1, drawable.height);
    viewport = {(drawable.width - width) / 2, (drawable.height - height) / 2, width, height};
    scale = static_cast<float>(height) / LOGICAL_HEIGHT;
}

PixelRect Letterbox::GlViewport() const {
    // An odd spare row falls below: 1001 rows around a 960-row viewport leave 20 above and 21
    // below.
    return {viewport.x, drawable.height - viewport.y - viewport.height, viewport.width,
            viewport.height};
}

Vec2 Letterbox::ToLogical(Vec2 pixel) const {
    if (viewport.width == 0) {
        return {};
    }
    // Each axis divides by its own rounded extent rather than scale, so the far edges map to 540
    // and 960.
    return {(pixel.x - viewport.x) * LOGICAL_WIDTH / static_cast<float>(viewport.width),
            (pixel.y - viewport.y) * LOGICAL_HEIGHT / static_cast<float>(viewport.height)};
}

Vec2 Letterbox::ToDrawable(Vec2 logical) const {
    return {viewport.x + logical.x * viewport.width / LOGICAL_WIDTH,
            viewport.y + logical.y * viewport.height / LOGICAL_HEIGHT};
}

PixelRect Letterbox::WindowViewport() const {
    if (drawable.width <= viewport.width)
        return viewport;
    return {0, viewport.y, drawable.width, viewport.height};
}

float Letterbox::WindowWidth() const {
    if (scale <= 0)
        return LOGICAL_WIDTH;
    // Rounding can bring the quotient under 540: a 541 x 2000 drawable gets a viewport height of
    // 962, and 541 * 960 / 962 is about 539.9.
    return std::max<float>(LOGICAL_WIDTH, WindowViewport().width / scale);
}

float Letterbox::PortraitLeft() const {
    if (scale <= 0)
        return 0;
    return static_cast<float>(viewport.x - WindowViewport().x) / scale;
}

}  // namespace engine
