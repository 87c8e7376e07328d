// A small RGBA picture that the procedural art (flags, sponsor logos) is painted on, with soft
// edges, and its upload, once for the run, as a sprite of the running application's renderer.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ArtCanvas {
  public:
    using Color = engine::Color;
    using Vec2 = engine::Vec2;

    // Shapes are placed in units where the picture is `unitsWide` x 1 (y runs down).
    ArtCanvas(int pixelWidth, int pixelHeight, float unitsWide);

    int Width() const { return width; }
    int Height() const { return height; }
    float UnitsWide() const { return unitsWide; }
    // Straight-alpha RGBA rows, top first.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    // The colour at a point given in units.
    Color At(Vec2 point) const;

    // Samples per pixel side: 4 x 4 gives edges smooth enough at twice the drawn size.
    static constexpr int DEFAULT_SAMPLES = 4;
    // Fewer samples for pictures of many small shapes whose edges are cut hard when drawn
    // (the crowd); 1 to DEFAULT_SAMPLES.
    void SetSamples(int perSide);

    // Later shapes are given in a frame placed at `origin` (in units) and scaled by `scale`,
    // so one design can be painted into part of the picture.
    void Frame(Vec2 origin, float scale);

    void Rectangle(Vec2 topLeft, Vec2 size, Color color);
    void Circle(Vec2 centre, float radius, Color color);
    void Ring(Vec2 centre, float outerRadius, float innerRadius, Color color);
    // Any simple polygon (even-odd rule).
    void Polygon(const std::vector<Vec2>& points, Color color);
    // A straight band of the given width between two points.
    void Band(Vec2 from, Vec2 to, float bandWidth, Color color);
    // A star of `points` tips; 0 degrees puts a tip straight up.
    void Star(Vec2 centre, float outerRadius, float innerRadius, int points, float degrees,
              Color color);

    // A sprite whose picture is painted by `paint` and uploaded once for the application's run,
    // then found again under `key` (every screen that shows it, every visit). With no
    // application (tests) or a headless one, the fallback colour and nothing painted, so a
    // screen still shows something sensible.
    static engine::Sprite RunSprite(const std::string& key, const std::string& name, Color fallback,
                                    float cornerRadius, const std::function<ArtCanvas()>& paint);

  private:
    // Blends the colour over every pixel of the box by the share of its samples inside; the
    // box and the test are in the frame's units. The test is a template so that it is inlined
    // into the sixteen samples of every pixel.
    template <typename Inside>
    void Paint(Vec2 boxMin, Vec2 boxMax, const Inside& inside, Color color);
    void Blend(int x, int y, Color color, float coverage);

    int width;
    int height;
    float unitsWide;
    float pixelsPerUnit;
    Vec2 frameOrigin{};
    float frameScale = 1;
    int samples = DEFAULT_SAMPLES;
    std::vector<uint8_t> pixels;
};
