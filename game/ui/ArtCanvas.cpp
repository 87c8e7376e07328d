// Painting shapes by supersampled coverage, and uploading the result.
#include "game/ui/ArtCanvas.h"

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vec2;

namespace {

// Counts the edges that cross the horizontal line through p to its right; an odd count means
// inside. For a square from 0 to 2 and p = (1, 1), only the edge at x = 2 counts, so p is inside.
bool InPolygon(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i];
        const Vec2 b = points[j];
        // The first test skips horizontal edges, so the division never meets b.y == a.y. It uses
        // the same strict comparison at both ends, so a corner shared by two edges is not counted
        // twice when the outline passes through it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Clamps before scaling and rounds to nearest, so 0.5 becomes 128 and 1.2 becomes 255.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

ArtCanvas::ArtCanvas(int pixelWidth, int pixelHeight, float unitsWide)
    : width(std::max(1, pixelWidth)),
      height(std::max(1, pixelHeight)),
      unitsWide(unitsWide),
      pixelsPerUnit(static_cast<float>(std::max(1, pixelHeight))),
      pixels(static_cast<size_t>(width) * height * 4, 0) {}

// Takes units of the whole picture, ignoring the current frame. Points outside read the nearest
// edge pixel, so y = 1 gives the last row.
Color ArtCanvas::At(Vec2 point) const {
    const int x = std::clamp(static_cast<int>(point.x * pixelsPerUnit), 0, width - 1);
    const int y = std::clamp(static_cast<int>(point.y * pixelsPerUnit), 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void ArtCanvas::SetSamples(int perSide) {
    samples = std::clamp(perSide, 1, DEFAULT_SAMPLES);
}

// Replaces the previous frame and does not nest in it. A scale of zero or less becomes 1, since
// Paint divides by it.
void ArtCanvas::Frame(Vec2 origin, float scale) {
    frameOrigin = origin;
    frameScale = scale > 0 ? scale : 1;
}

// Maps the box to pixels, then tests a grid of samples in each pixel. With 160 pixels per unit,
// scale 0.5 and origin 0.25, a box from 0 to 1 spans pixels 40 to 120. The box must enclose the
// shape, because nothing outside it is tested.
template <typename Inside>
void ArtCanvas::Paint(Vec2 boxMin, Vec2 boxMax, const Inside& inside, Color color) {
    const float toPixels = frameScale * pixelsPerUnit;
    const Vec2 origin{frameOrigin.x * pixelsPerUnit, frameOrigin.y * pixelsPerUnit};
    // Rounding outward keeps pixels that are only partly covered. A box wholly off the picture
    // ends before it starts, so the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor(origin.x + boxMin.x * toPixels)));
    const int y0 = std::max(0, static_cast<int>(std::floor(origin.y + boxMin.y * toPixels)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(origin.x + boxMax.x * toPixels)));
    const int y1 =
        std::min(height - 1, static_cast<int>(std::ceil(origin.y + boxMax.y * toPixels)));
    const int all = samples * samples;
    // A pixel the opaque colour covers wholly is that colour, whatever lay under it.
    const uint8_t solid[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    const bool opaque = color.a >= 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of their cells, at 0.125, 0.375, 0.625 and 0.875
                    // of a pixel for 4 per side, and are taken back into frame units for the test.
                    const Vec2 p{(x + (sx + 0.5f) / samples - origin.x) / toPixels,
                                 (y + (sy + 0.5f) / samples - origin.y) / toPixels};
                    hits += inside(p) ? 1 : 0;
                }
            }
            if (hits == all && opaque)
                std::copy(solid, solid + 4, &pixels[(static_cast<size_t>(y) * width + x) * 4]);
            else if (hits > 0)
                Blend(x, y, color, static_cast<float>(hits) / static_cast<float>(all));
        }
    }
}

// The right and bottom edges are left out, so rectangles that share an edge do not both claim a
// sample on it.
void ArtCanvas::Rectangle(Vec2 topLeft, Vec2 size, Color color) {
    const Vec2 end{topLeft.x + size.x, topLeft.y + size.y};
    Paint(
        topLeft, end,
        [&](Vec2 p) { return p.x >= topLeft.x && p.x < end.x && p.y >= topLeft.y && p.y < end.y; },
        color);
}

void ArtCanvas::Circle(Vec2 centre, float radius, Color color) {
    Ring(centre, radius, 0, color);
}

// Compares squared distances to avoid a square root per sample. Both rims belong to the ring, and
// an inner radius of 0 excludes nothing, which is how Circle uses it.
void ArtCanvas::Ring(Vec2 centre, float outerRadius, float innerRadius, Color color) {
    const float outer2 = outerRadius * outerRadius;
    const float inner2 = innerRadius * innerRadius;
    Paint(
        {centre.x - outerRadius, centre.y - outerRadius},
        {centre.x + outerRadius, centre.y + outerRadius},
        [&](Vec2 p) {
            const float dx = p.x - centre.x;
            const float dy = p.y - centre.y;
            const float d2 = dx * dx + dy * dy;
            return d2 <= outer2 && d2 >= inner2;
        },
        color);
}

void ArtCanvas::Polygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3)
        return;
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Paint(
        low, high, [&](Vec2 p) { return InPolygon(points, p); }, color);
}

// The side vector is perpendicular to the band and half its width long: from (0, 0) to (1, 0) with
// width 0.2 it is (0, 0.1). The ends are cut square at the two points, and a band of no length is
// skipped before the division.
void ArtCanvas::Band(Vec2 from, Vec2 to, float bandWidth, Color color) {
    const Vec2 along{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (length <= 0)
        return;
    const Vec2 side{-along.y / length * bandWidth / 2, along.x / length * bandWidth / 2};
    Polygon({{from.x + side.x, from.y + side.y},
             {to.x + side.x, to.y + side.y},
             {to.x - side.x, to.y - side.y},
             {from.x - side.x, from.y - side.y}},
            color);
}

void ArtCanvas::Star(Vec2 centre, float outerRadius, float innerRadius, int points, float degrees,
                     Color color) {
    std::vector<Vec2> outline;
    // Tips and notches alternate, so 5 tips make 10 corners, 36 degrees apart. Fewer than 3 tips
    // become 3.
    const int corners = std::max(3, points) * 2;
    for (int i = 0; i < corners; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        const float angle = (degrees / 180.0f + 2.0f * i / corners) * std::numbers::pi_v<float>;
        // The cosine is subtracted because y runs down, so angle 0 points up and larger angles
        // turn clockwise.
        outline.push_back(
            {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    Polygon(outline, color);
}

// Lays the colour over a straight-alpha pixel. Dividing by the resulting alpha keeps soft edges
// from darkening: opaque white at half coverage over a clear pixel stays white with alpha 128.
// Where both are fully clear there is nothing to divide by, so the pixel is left alone.
void ArtCanvas::Blend(int x, int y, Color color, float coverage) {
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    const float srcA = color.a * coverage;
    const float dstA = p[3] / 255.0f;
    const float outA = srcA + dstA * (1 - srcA);
    if (outA <= 0)
        return;
    const float src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float dst = p[c] / 255.0f;
        p[c] = ToByte((src[c] * srcA + dst * dstA * (1 - srcA)) / outA);
    }
    p[3] = ToByte(outA);
}

engine::Sprite ArtCanvas::RunSprite(const std::string& key, const std::string& name, Color fallback,
                                    float cornerRadius, const std::function<ArtCanvas()>& paint) {
    engine::Sprite sprite{.name = name, .fill = fallback, .cornerRadius = cornerRadius};
    engine::Application* app = engine::Application::Current();
    if (!app || app->IsHeadless())
        return sprite;
    // The painting runs only inside the maker callback, so the same key must always stand for the
    // same picture.
    sprite.texture = app->textureCache().GetOrMake(key, [&] {
        ArtCanvas canvas = paint();
        return app->renderer().CreateTexture(canvas.width, canvas.height,
                                             engine::TextureFormat::RGBA8, canvas.pixels);
    });
    // The fallback colour stays when no valid texture came back.
    if (sprite.texture.IsValid())
        sprite.fill = Color(1, 1, 1, 1);
    return sprite;
}
