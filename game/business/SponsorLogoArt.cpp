// The emblems, each drawn on a unit square inside the badge.
#include "game/business/SponsorLogoArt.h"

#include <cmath>
#include <numbers>
#include <string>

using engine::Color;
using engine::Vec2;

namespace {

// Every emblem uses the badge's unit square, with smaller y higher up, so coordinates are
// fractions of the badge and Paint can use another pixel size without touching the shapes.
constexpr Vec2 CENTRE{0.5f, 0.5f};

// Logos of one emblem in other colours are other pictures.
std::string DesignKey(const SponsorLogo& logo) {
    // The key is the emblem's number, then four channels for each of three colours, twelve numbers
    // in all. The default logo starts with "Logo 4", Star being the fifth enumerator.
    // std::to_string keeps six decimals, so colours that differ by less than that can share a key
    // and therefore a picture.
    std::string key = "Logo " + std::to_string(static_cast<int>(logo.emblem));
    for (const Color& c : {logo.base, logo.mark, logo.accent}) {
        for (float v : {c.r, c.g, c.b, c.a})
            key += " " + std::to_string(v);
    }
    return key;
}

void Bolt(ArtCanvas& c, const SponsorLogo& l) {
    // The outline is concave and its points run in order around the edge; reordering them would
    // make the edges cross.
    c.Polygon({{0.58f, 0.14f},
               {0.3f, 0.56f},
               {0.48f, 0.56f},
               {0.4f, 0.87f},
               {0.72f, 0.42f},
               {0.53f, 0.42f},
               {0.64f, 0.14f}},
              l.mark);
    c.Circle({0.72f, 0.72f}, 0.05f, l.accent);
}

void Wave(ArtCanvas& c, const SponsorLogo& l) {
    for (int row = 0; row < 3; ++row) {
        const float y = 0.37f + row * 0.13f;
        const Color colour = row == 1 ? l.accent : l.mark;
        Vec2 last{0.2f, y};
        // Each row is a chain of 24 short bands, 0.025 apart, from x 0.2 to 0.8. At the end the
        // sine's angle is 0.6 * 3.2 = 1.92 pi, just short of one full wave.
        for (int step = 1; step <= 24; ++step) {
            const float x = 0.2f + step * 0.025f;
            const Vec2 next{x, y + 0.04f * std::sin((x - 0.2f) * 3.2f * std::numbers::pi_v<float>)};
            c.Band(last, next, 0.065f, colour);
            // The radius is half the band's thickness, so the disc rounds the joint where two
            // bands meet at an angle.
            c.Circle(next, 0.0325f, colour);
            last = next;
        }
    }
}

void Leaf(ArtCanvas& c, const SponsorLogo& l) {
    const Vec2 stem{0.27f, 0.75f};
    const Vec2 tip{0.75f, 0.25f};
    const Vec2 along = tip - stem;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A unit vector at right angles to the stem-to-tip line, here about (0.72, 0.69). Dividing by
    // the length makes the half width below a true distance.
    const Vec2 side{-along.y / length, along.x / length};
    std::vector<Vec2> outline;
    for (int i = 0; i <= 20; ++i) {
        const float u = i / 20.0f;
        // The half width is 0 at both ends and 0.17 in the middle, where the centre line is at
        // (0.51, 0.5) and this edge is at about (0.63, 0.62).
        const float half = 0.17f * std::sin(u * std::numbers::pi_v<float>);
        outline.push_back(
            {stem.x + along.x * u + side.x * half, stem.y + along.y * u + side.y * half});
    }
    // The other edge is walked back from tip to stem, so the points form one closed loop that
    // doesn't cross itself.
    for (int i = 20; i >= 0; --i) {
        const float u = i / 20.0f;
        const float half = 0.17f * std::sin(u * std::numbers::pi_v<float>);
        outline.push_back(
            {stem.x + along.x * u - side.x * half, stem.y + along.y * u - side.y * half});
    }
    c.Polygon(outline, l.mark);
    c.Band({0.22f, 0.8f}, {0.68f, 0.32f}, 0.03f, l.accent);
}

void Crown(ArtCanvas& c, const SponsorLogo& l) {
    c.Polygon({{0.22f, 0.68f},
               {0.22f, 0.34f},
               {0.36f, 0.5f},
               {0.5f, 0.27f},
               {0.64f, 0.5f},
               {0.78f, 0.34f},
               {0.78f, 0.68f}},
              l.mark);
    c.Rectangle({0.22f, 0.7f}, {0.56f, 0.08f}, l.accent);
    // Each jewel is centred 0.01 above a point of the crown and drawn last, so it covers the tip.
    for (const Vec2& jewel : {Vec2{0.22f, 0.33f}, Vec2{0.5f, 0.26f}, Vec2{0.78f, 0.33f}}) {
        c.Circle(jewel, 0.045f, l.accent);
    }
}

void Star(ArtCanvas& c, const SponsorLogo& l) {
    c.Ring(CENTRE, 0.36f, 0.325f, l.accent);
    // Even straight down the star reaches only 0.52 + 0.29 = 0.81, inside the ring's inner edge at
    // 0.825.
    c.Star({0.5f, 0.52f}, 0.29f, 0.12f, 5, 0, l.mark);
}

void Summit(ArtCanvas& c, const SponsorLogo& l) {
    c.Circle({0.68f, 0.3f}, 0.07f, l.accent);
    c.Polygon({{0.14f, 0.72f}, {0.4f, 0.3f}, {0.52f, 0.48f}, {0.62f, 0.36f}, {0.86f, 0.72f}},
              l.mark);
    // The cap shares the peak at (0.4, 0.3) and follows the left slope, which is at x 0.32 when y
    // is 0.43. Move the peak in both polygons together.
    c.Polygon({{0.4f, 0.3f}, {0.32f, 0.43f}, {0.4f, 0.4f}, {0.47f, 0.44f}}, l.accent);
    c.Rectangle({0.14f, 0.72f}, {0.72f, 0.05f}, l.accent);
}

void Shield(ArtCanvas& c, const SponsorLogo& l) {
    c.Polygon({{0.27f, 0.2f}, {0.73f, 0.2f}, {0.73f, 0.5f}, {0.5f, 0.82f}, {0.27f, 0.5f}}, l.mark);
    c.Polygon(
        {{0.33f, 0.4f}, {0.5f, 0.53f}, {0.67f, 0.4f}, {0.67f, 0.5f}, {0.5f, 0.63f}, {0.33f, 0.5f}},
        l.accent);
}

void Globe(ArtCanvas& c, const SponsorLogo& l) {
    constexpr float R = 0.3f;
    c.Circle(CENTRE, R, l.mark);
    c.Ring(CENTRE, R, R - 0.035f, l.accent);
    for (float offset : {-0.13f, 0.0f, 0.13f}) {
        // Half the chord at this height, so each line ends on the circle: for 0.13 it is about
        // 0.27, giving x 0.23 to 0.77. An offset beyond R would take the root of a negative
        // number.
        const float half = std::sqrt(R * R - offset * offset);
        c.Band({0.5f - half, 0.5f + offset}, {0.5f + half, 0.5f + offset}, 0.03f, l.accent);
    }
    c.Band({0.5f, 0.5f - R}, {0.5f, 0.5f + R}, 0.03f, l.accent);
}

void Pillars(ArtCanvas& c, const SponsorLogo& l) {
    c.Polygon({{0.22f, 0.38f}, {0.5f, 0.2f}, {0.78f, 0.38f}}, l.mark);
    for (int column = 0; column < 4; ++column) {
        c.Rectangle({0.27f + column * 0.125f, 0.42f}, {0.07f, 0.26f}, l.mark);
    }
    c.Rectangle({0.22f, 0.7f}, {0.56f, 0.07f}, l.accent);
    c.Circle({0.5f, 0.31f}, 0.035f, l.accent);
}

void Chevron(ArtCanvas& c, const SponsorLogo& l) {
    for (int row = 0; row < 3; ++row) {
        const float y = 0.3f + row * 0.15f;
        // The lower edge is the upper one moved down by 0.1. Rows are 0.15 apart, which leaves a
        // gap of 0.05.
        c.Polygon({{0.2f, y + 0.08f},
                   {0.5f, y - 0.06f},
                   {0.8f, y + 0.08f},
                   {0.8f, y + 0.18f},
                   {0.5f, y + 0.04f},
                   {0.2f, y + 0.18f}},
                  row == 1 ? l.accent : l.mark);
    }
}

void Emblem(ArtCanvas& c, const SponsorLogo& l) {
    // There is no default case: an emblem without a case here leaves the badge blank inside its
    // rim.
    switch (l.emblem) {
        case LogoEmblem::Bolt:
            Bolt(c, l);
            break;
        case LogoEmblem::Wave:
            Wave(c, l);
            break;
        case LogoEmblem::Leaf:
            Leaf(c, l);
            break;
        case LogoEmblem::Crown:
            Crown(c, l);
            break;
        case LogoEmblem::Star:
            Star(c, l);
            break;
        case LogoEmblem::Summit:
            Summit(c, l);
            break;
        case LogoEmblem::Shield:
            Shield(c, l);
            break;
        case LogoEmblem::Globe:
            Globe(c, l);
            break;
        case LogoEmblem::Pillars:
            Pillars(c, l);
            break;
        case LogoEmblem::Chevron:
            Chevron(c, l);
            break;
    }
}

}  // namespace

const std::vector<std::string_view>& SponsorLogoArt::EmblemNames() {
    // Logo() indexes this list by the enumerator's value, so a new emblem needs its name at the
    // same position.
    static const std::vector<std::string_view> names = {
        "Bolt", "Wave", "Leaf", "Crown", "Star", "Summit", "Shield", "Globe", "Pillars", "Chevron"};
    return names;
}

ArtCanvas SponsorLogoArt::Paint(const SponsorLogo& logo, int pixelSize) {
    ArtCanvas canvas(pixelSize, pixelSize, 1);
    // Later shapes cover earlier ones. The base disc hides all but the outer 0.04 of the accent
    // disc, which becomes the rim, about 7.7 pixels at the default size.
    canvas.Circle(CENTRE, 0.5f, logo.accent);
    canvas.Circle(CENTRE, 0.46f, logo.base);
    canvas.Ring(CENTRE, 0.43f, 0.415f, logo.mark.WithAlpha(0.35f));
    Emblem(canvas, logo);
    return canvas;
}

engine::Sprite SponsorLogoArt::Logo(const SponsorLogo& logo) {
    const std::string name = "Logo " + std::string(EmblemNames()[static_cast<size_t>(logo.emblem)]);
    engine::Sprite sprite =
        ArtCanvas::RunSprite(DesignKey(logo), name, logo.base, 0, [&logo] { return Paint(logo); });
    sprite.shape = engine::SpriteShape::Ellipse;
    return sprite;
}
