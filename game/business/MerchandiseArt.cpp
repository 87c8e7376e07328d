// The six kinds of product, each drawn on a unit square: once as an icon, once as a product.
#include "game/business/MerchandiseArt.h"

#include "engine/app/Application.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseKinds.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using engine::Color;
using engine::Vec2;

namespace {

// Paints product pictures from simple shapes and turns them into sprites. Coordinates run from 0
// to 1 with y growing downwards, and each drawing takes its colours from an Ink, so the same
// shapes serve the white icon and the coloured product tile. For a tile, Dress reads kind, colours
// and variant from the product through LookOf, Picture asks ArtCanvas::RunSprite for the sprite
// under a key made from that look, and PaintPicture does the painting. Shapes painted later cover
// earlier ones, so the order of calls inside a drawing matters.
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color ICON_DETAIL{0, 0, 0, 0.35f};
constexpr float PICTURE_CORNER = 18;

// The colours one drawing is made of.
struct Ink {
    Color main;
    Color detail;
    Color shine;
};

// Returns 25 points, both ends included. Angles from 180 to 360 give the upper half, since y grows
// downwards: for the cap's dome around (0.42, 0.62) with radii 0.3 and 0.32, the points run from
// (0.12, 0.62) over (0.42, 0.30) to (0.72, 0.62).
std::vector<Vec2> Arc(Vec2 centre, float rx, float ry, float fromDegrees, float toDegrees) {
    std::vector<Vec2> points;
    constexpr int STEPS = 24;
    for (int i = 0; i <= STEPS; ++i) {
        const float a =
            (fromDegrees + (toDegrees - fromDegrees) * i / STEPS) * std::numbers::pi_v<float> / 180;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

// The circles round off the ends, so the shape reaches half a width beyond both points.
void RoundBand(ArtCanvas& c, Vec2 from, Vec2 to, float width, Color colour) {
    c.Band(from, to, width, colour);
    c.Circle(from, width / 2, colour);
    c.Circle(to, width / 2, colour);
}

void Bat(ArtCanvas& c, const Ink& ink) {
    RoundBand(c, {0.62f, 0.38f}, {0.78f, 0.16f}, 0.07f, ink.detail);
    RoundBand(c, {0.28f, 0.84f}, {0.6f, 0.4f}, 0.2f, ink.main);
    c.Band({0.33f, 0.74f}, {0.55f, 0.44f}, 0.04f, ink.shine);
    c.Band({0.66f, 0.29f}, {0.72f, 0.33f}, 0.03f, ink.main);
}

void Ball(ArtCanvas& c, const Ink& ink) {
    c.Circle({0.5f, 0.5f}, 0.32f, ink.main);
    // Two stitched lines bowing across the middle, as on a cricket ball's seam.
    for (float centre : {0.93f, 1.01f}) {
        // The arc's centre lies right of the ball, and only its left side is drawn: the first line
        // bulges to x 0.47 (0.93 - 0.46) and ends near x 0.57.
        const std::vector<Vec2> seam = Arc({centre, 0.5f}, 0.46f, 0.4f, 142, 218);
        for (size_t i = 1; i < seam.size(); ++i)
            c.Band(seam[i - 1], seam[i], 0.022f, ink.detail);
    }
    c.Circle({0.38f, 0.38f}, 0.06f, ink.shine);
}

void Gloves(ArtCanvas& c, const Ink& ink) {
    for (int finger = 0; finger < 4; ++finger) {
        const float x = 0.34f + finger * 0.105f;
        // The two outer fingers start 0.05 lower, at y 0.27 instead of 0.22.
        RoundBand(c, {x, 0.22f + (finger == 0 || finger == 3 ? 0.05f : 0)}, {x, 0.55f}, 0.09f,
                  ink.main);
    }
    RoundBand(c, {0.22f, 0.5f}, {0.33f, 0.66f}, 0.1f, ink.main);
    c.Rectangle({0.29f, 0.45f}, {0.41f, 0.3f}, ink.main);
    c.Rectangle({0.28f, 0.75f}, {0.44f, 0.1f}, ink.detail);
    for (int pad = 0; pad < 4; ++pad)
        c.Band({0.34f + pad * 0.105f, 0.3f}, {0.34f + pad * 0.105f, 0.44f}, 0.02f, ink.detail);
}

void Cap(ArtCanvas& c, const Ink& ink) {
    c.Polygon(Arc({0.42f, 0.62f}, 0.3f, 0.32f, 180, 360), ink.main);
    // Going on to 450 rather than back to 90 keeps the sweep on the right, from the top through
    // (0.92, 0.63) to the bottom.
    c.Polygon(Arc({0.7f, 0.63f}, 0.22f, 0.07f, 270, 450), ink.main);
    c.Rectangle({0.12f, 0.6f}, {0.6f, 0.06f}, ink.detail);
    c.Band({0.42f, 0.32f}, {0.42f, 0.6f}, 0.02f, ink.detail);
    c.Circle({0.42f, 0.3f}, 0.04f, ink.detail);
    c.Circle({0.3f, 0.46f}, 0.05f, ink.shine);
}

void Jersey(ArtCanvas& c, const Ink& ink) {
    // The outline mirrors around x 0.5, so a point moved on one side needs its partner moved too.
    c.Polygon({{0.36f, 0.2f},
               {0.44f, 0.24f},
               {0.5f, 0.32f},
               {0.56f, 0.24f},
               {0.64f, 0.2f},
               {0.86f, 0.34f},
               {0.78f, 0.48f},
               {0.7f, 0.44f},
               {0.7f, 0.82f},
               {0.3f, 0.82f},
               {0.3f, 0.44f},
               {0.22f, 0.48f},
               {0.14f, 0.34f}},
              ink.main);
    c.Polygon({{0.44f, 0.24f}, {0.5f, 0.32f}, {0.56f, 0.24f}, {0.5f, 0.38f}}, ink.detail);
    c.Rectangle({0.3f, 0.56f}, {0.4f, 0.05f}, ink.detail);
}

void Sunglasses(ArtCanvas& c, const Ink& ink) {
    c.Band({0.08f, 0.39f}, {0.92f, 0.39f}, 0.07f, ink.main);
    c.Band({0.1f, 0.39f}, {0.05f, 0.52f}, 0.05f, ink.main);
    c.Band({0.9f, 0.39f}, {0.95f, 0.52f}, 0.05f, ink.main);
    for (float x : {0.3f, 0.7f}) {
        // Angles 0 to 180 give the lower half of the ellipse. The smaller half painted over it
        // leaves a rim 0.04 wide at the sides.
        c.Polygon(Arc({x, 0.42f}, 0.17f, 0.2f, 0, 180), ink.main);
        c.Rectangle({x - 0.17f, 0.38f}, {0.34f, 0.05f}, ink.main);
        c.Polygon(Arc({x, 0.43f}, 0.13f, 0.15f, 0, 180), ink.detail);
        c.Circle({x - 0.07f, 0.48f}, 0.035f, ink.shine);
    }
}

void Drawing(ArtCanvas& c, MerchandiseKind kind, const Ink& ink) {
    switch (kind) {
        case MerchandiseKind::Bat:
            Bat(c, ink);
            break;
        case MerchandiseKind::Ball:
            Ball(c, ink);
            break;
        case MerchandiseKind::Gloves:
            Gloves(c, ink);
            break;
        case MerchandiseKind::Cap:
            Cap(c, ink);
            break;
        case MerchandiseKind::Jersey:
            Jersey(c, ink);
            break;
        case MerchandiseKind::Sunglasses:
            Sunglasses(c, ink);
            break;
    }
}

// The variant's mark in a corner of the tile: none, a star or a ring.
void Mark(ArtCanvas& c, uint32_t variant, Color colour) {
    // The remainder brings any hash down to a small mark number; 0 means no mark.
    switch (variant % MerchandiseArt::VARIANTS) {
        case 1:
            c.Star({0.82f, 0.82f}, 0.09f, 0.04f, 5, 0, colour);
            break;
        case 2:
            c.Ring({0.84f, 0.84f}, 0.075f, 0.045f, colour);
            break;
        default:
            break;
    }
}

Color Mix(Color a, Color b, float t) {
    // At t 0 this is a, at 1 it is b; the alpha of both is ignored and the result is opaque.
    // Mixing 0.2 towards white by 0.55 gives 0.64.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A stable hash, so a product keeps its variant from run to run.
uint32_t NameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    // FNV-1a over the bytes. Unsigned char keeps bytes above 127 from sign-extending, and the
    // unsigned multiplication wraps by definition.
    for (unsigned char ch : name)
        hash = (hash ^ ch) * 16777619u;
    return hash;
}

std::string Key(const ProductLook& look) {
    // Only the reduced variant goes in, so products of one kind with the same mark and colours
    // share a key. Alpha is left out.
    std::string key = "Product " + std::to_string(static_cast<int>(look.kind)) + " " +
                      std::to_string(look.variant % MerchandiseArt::VARIANTS);
    for (const Color& c : {look.base, look.accent}) {
        for (float v : {c.r, c.g, c.b})
            key += " " + std::to_string(v);
    }
    return key;
}

// Indexed by the integer value of MerchandiseKind, so the order must follow that enum.
constexpr const char* KIND_NAMES[] = {"Bat", "Ball", "Gloves", "Cap", "Jersey", "Sunglasses"};

}  // namespace

ArtCanvas MerchandiseArt::PaintIcon(MerchandiseKind kind, int pixelSize) {
    ArtCanvas canvas(pixelSize, pixelSize, 1);
    Drawing(canvas, kind, {.main = WHITE, .detail = ICON_DETAIL, .shine = WHITE});
    return canvas;
}

ArtCanvas MerchandiseArt::PaintPicture(const ProductLook& look, int pixelSize) {
    ArtCanvas canvas(pixelSize, pixelSize, 1);
    const Color light = Mix(look.base, WHITE, 0.55f);
    const Color deep = Mix(look.accent, Color{0, 0, 0, 1}, 0.35f);
    canvas.Rectangle({0, 0}, {1, 1}, Mix(look.accent, Color{0.06f, 0.1f, 0.2f, 1}, 0.7f));
    canvas.Circle({0.5f, 0.5f}, 0.46f, Mix(look.base, Color{0.06f, 0.1f, 0.2f, 1}, 0.6f));
    canvas.Circle({0.5f, 0.5f}, 0.4f, light.WithAlpha(0.25f));
    Drawing(canvas, look.kind, {.main = look.base, .detail = deep, .shine = light});
    Mark(canvas, look.variant, light);
    return canvas;
}

MerchandiseKind MerchandiseArt::KindOf(const Merchandise& product) {
    // The leading :: selects the product classes; the plain names would clash with the drawing
    // functions above.
    if (dynamic_cast<const ::Ball*>(&product))
        return MerchandiseKind::Ball;
    if (dynamic_cast<const ::Gloves*>(&product))
        return MerchandiseKind::Gloves;
    if (dynamic_cast<const ::Cap*>(&product))
        return MerchandiseKind::Cap;
    if (dynamic_cast<const ::Jersey*>(&product))
        return MerchandiseKind::Jersey;
    if (dynamic_cast<const ::Sunglasses*>(&product))
        return MerchandiseKind::Sunglasses;
    // A product of none of the classes tested above counts as a bat.
    return MerchandiseKind::Bat;
}

ProductLook MerchandiseArt::LookOf(const Merchandise& product) {
    const engine::Sprite& tile = product.merchandiseImage;
    return {.kind = KindOf(product),
            .base = tile.fill,
            .accent = tile.bottomFill.value_or(tile.fill),
            .variant = NameHash(product.merchName)};
}

engine::Sprite MerchandiseArt::Icon(MerchandiseKind kind) {
    const std::string name = std::string("Icon ") + KIND_NAMES[static_cast<int>(kind)];
    return ArtCanvas::RunSprite(name, name, WHITE, 0, [kind] { return PaintIcon(kind); });
}

engine::Sprite MerchandiseArt::Picture(const ProductLook& look) {
    const std::string name = std::string("Product ") + KIND_NAMES[static_cast<int>(look.kind)];
    // The lambda refers to look rather than copying it, so it must run before Picture returns.
    return ArtCanvas::RunSprite(Key(look), name, look.base, PICTURE_CORNER,
                                [&look] { return PaintPicture(look); });
}

void MerchandiseArt::Dress(Merchandise& product) {
    // A headless run shows no picture, so it paints none.
    const engine::Application* app = engine::Application::Current();
    // A valid texture means the product already has a picture, so a second call changes nothing.
    if (!app || app->IsHeadless() || product.merchandiseImage.texture.IsValid())
        return;
    engine::Sprite picture = Picture(LookOf(product));
    if (!picture.texture.IsValid())
        return;
    // The product's own sprite name survives; the rest of the sprite is replaced.
    picture.name = product.merchandiseImage.name;
    product.merchandiseImage = picture;
}
