// Signed distances give each layer a soft edge about a pixel wide, as the renderer's shapes have.
#include "game/ui/EmblemPainter.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace {

// The splash emblem's colours and its proportions, in its 150-unit square.
constexpr engine::Color GOLD = engine::Color::Hex(0xf2c14e);
constexpr engine::Color GOLD_DARK = engine::Color::Hex(0xb8862b);
constexpr engine::Color BALL_RED = engine::Color::Hex(0xc0392b);
constexpr engine::Color CREAM = engine::Color::Hex(0xfdf6e3);
constexpr float UNITS = 150;
constexpr float COIN_RADIUS = UNITS / 2;
constexpr float COIN_OUTLINE = 8;
// Works out to 75 - 40.5 = 34.5 units.
constexpr float BALL_RADIUS = UNITS / 2 - UNITS * 0.27f;
constexpr float BALL_OUTLINE = 3;
// Half of 66 units, so at 33 the seam stops just short of the ball's radius of 34.5.
constexpr float SEAM_HALF_WIDTH = UNITS * 0.44f / 2;
constexpr float SEAM_HALF_HEIGHT = 2;
// Equal to the half height, which makes the seam's ends fully round.
constexpr float SEAM_RADIUS = 2;

struct Point {
    float x, y;
};

// Negative inside, zero on the edge and positive outside, a sign that Coverage and Outlined both
// depend on.
float CircleDistance(Point p, float radius) {
    return std::hypot(p.x, p.y) - radius;
}

// The first term measures points beyond the inner box, the second those within it, and subtracting
// the radius rounds the corners. At the seam's centre qx is -31 and qy is 0, which gives -2: two
// units inside the nearest edge.
float RoundedBoxDistance(Point p, float halfWidth, float halfHeight, float radius) {
    float qx = std::abs(p.x) - halfWidth + radius;
    float qy = std::abs(p.y) - halfHeight + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// How much of a pixel of `pixel` units lies inside a shape at signed distance d.
float Coverage(float d, float pixel) {
    // A pixel centred on the edge gets 0.5; half a pixel further in gives 1, and half a pixel
    // further out gives 0.
    return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

engine::Color Over(engine::Color below, engine::Color above, float coverage) {
    float a = above.a * coverage;
    float out = a + below.a * (1 - a);
    // Neither layer shows, and mix would divide by zero.
    if (out <= 0)
        return {0, 0, 0, 0};
    auto mix = [&](float top, float bottom) {
        return (top * a + bottom * below.a * (1 - a)) / out;
    };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), out};
}

// A filled shape with an outline inside its edge.
engine::Color Outlined(engine::Color fill, engine::Color outline, float d, float width,
                       float pixel) {
    // The blend turns from fill to outline where d passes -width, for the coin 8 units inside its
    // edge. The outer edge stays hard here; the caller softens it with its own Coverage.
    return engine::Color::Lerp(fill, outline, Coverage(-(d + width), pixel));
}

engine::Color EmblemAt(Point p, float pixel) {
    engine::Color colour{0, 0, 0, 0};
    // Drawn half a pixel smaller so that the soft edge reaches zero right at the square's side
    // instead of being cut off.
    float coin = CircleDistance(p, COIN_RADIUS - pixel / 2);
    // Runs from 0 at the top, y = -75, to 1 at the bottom, y = 75.
    engine::Color gold = engine::Color::Lerp(GOLD, GOLD_DARK, (p.y + COIN_RADIUS) / UNITS);
    colour =
        Over(colour, Outlined(gold, GOLD_DARK, coin, COIN_OUTLINE, pixel), Coverage(coin, pixel));
    float ball = CircleDistance(p, BALL_RADIUS);
    colour =
        Over(colour, Outlined(BALL_RED, CREAM, ball, BALL_OUTLINE, pixel), Coverage(ball, pixel));
    float seam = RoundedBoxDistance(p, SEAM_HALF_WIDTH, SEAM_HALF_HEIGHT, SEAM_RADIUS);
    return Over(colour, CREAM, Coverage(seam, pixel));
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

std::vector<std::uint8_t> EmblemPainter::Paint(int size) {
    if (size < 1)
        return {};
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    float pixel = UNITS / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre with the origin moved to the middle of the square: at
            // size 150, x runs from -74.5 to 74.5.
            Point p{(static_cast<float>(x) + 0.5f) * pixel - COIN_RADIUS,
                    (static_cast<float>(y) + 0.5f) * pixel - COIN_RADIUS};
            engine::Color c = EmblemAt(p, pixel);
            std::uint8_t* out = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) +
                                       static_cast<size_t>(x)) *
                                      4];
            out[0] = Byte(c.r);
            out[1] = Byte(c.g);
            out[2] = Byte(c.b);
            out[3] = Byte(c.a);
        }
    }
    return rgba;
}
