// The flag designs, each on a 1.5 x 1 field.
#include "game/ui/FlagArt.h"

#include "game/roster/NationalityHelper.h"
#include "game/ui/Theme.h"

#include <cmath>
#include <numbers>
#include <string>

using engine::Color;
using engine::Vec2;

namespace {

// The designs place their shapes in a field W wide and 1 high, whatever the size in pixels.
constexpr float W = FlagArt::ASPECT;
constexpr float THIRD = 1.0f / 3.0f;
constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color SAFFRON = Color::Hex(0xFF9933);
constexpr Color INDIA_GREEN = Color::Hex(0x138808);
constexpr Color WHEEL_NAVY = Color::Hex(0x0A2A8C);
constexpr Color PAKISTAN_GREEN = Color::Hex(0x01411C);
constexpr Color SOUTHERN_NAVY = Color::Hex(0x012169);
constexpr Color CROSS_RED = Color::Hex(0xC8102E);
constexpr Color MAROON = Color::Hex(0x7A1F3D);
constexpr Color SUN_GOLD = Color::Hex(0xF2B705);
constexpr Color ISLAND_GREEN = Color::Hex(0x1E9E52);
constexpr Color ENGLAND_RED = Color::Hex(0xCE1124);
constexpr Color SA_RED = Color::Hex(0xE03C31);
constexpr Color SA_BLUE = Color::Hex(0x001489);
constexpr Color SA_GREEN = Color::Hex(0x007749);
constexpr Color SA_GOLD = Color::Hex(0xFFB81C);
constexpr Color BLACK = Color::Hex(0x111111);
constexpr Color AFGHAN_RED = Color::Hex(0xC8102E);
constexpr Color AFGHAN_GREEN = Color::Hex(0x007A36);

// Covers the whole field, so each design calls it first and paints its shapes on top.
void Field(ArtCanvas& c, Color colour) {
    c.Rectangle({0, 0}, {W, 1}, colour);
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

void India(ArtCanvas& c) {
    // Fields first and bands over them, so no seam between two bands lets the card through.
    Field(c, WHITE);
    c.Rectangle({0, 0}, {W, THIRD}, SAFFRON);
    c.Rectangle({0, 2 * THIRD}, {W, THIRD}, INDIA_GREEN);
    const Vec2 hub{W / 2, 0.5f};
    c.Ring(hub, 0.14f, 0.115f, WHEEL_NAVY);
    // Each band crosses the full diameter, so twelve of them, 15 degrees apart, make 24 spokes.
    for (int spoke = 0; spoke < 12; ++spoke) {
        const float a = Radians(spoke * 15.0f);
        // The length of 0.12 ends within the ring, which runs from 0.115 to 0.14, so no gap shows
        // between spoke and rim.
        const Vec2 tip{0.12f * std::cos(a), 0.12f * std::sin(a)};
        c.Band(hub - tip, hub + tip, 0.014f, WHEEL_NAVY);
    }
    c.Circle(hub, 0.03f, WHEEL_NAVY);
}

void Pakistan(ArtCanvas& c) {
    Field(c, PAKISTAN_GREEN);
    c.Rectangle({0, 0}, {W / 4, 1}, WHITE);
    c.Circle({0.95f, 0.52f}, 0.28f, WHITE);
    // A disc in the field's own colour, shifted up and to the right, bites into the white one and
    // leaves the crescent. It must keep the colour used by Field above.
    c.Circle({1.03f, 0.45f}, 0.245f, PAKISTAN_GREEN);
    // Lies wholly within the green disc, which keeps it clear of the crescent.
    c.Star({1.12f, 0.38f}, 0.095f, 0.038f, 5, 35, WHITE);
}

// The old-empire corner shared by the two southern flags.
void Canton(ArtCanvas& c) {
    const Vec2 size{W / 2, 0.5f};
    // The order makes the layers: white diagonals, narrower red ones, then the upright cross in
    // white and in red over both. Widths of 0.16 and 0.1 leave a white border of 0.03 along each
    // side of the upright cross.
    c.Band({0, 0}, size, 0.1f, WHITE);
    c.Band({0, size.y}, {size.x, 0}, 0.1f, WHITE);
    c.Band({0, 0}, size, 0.035f, CROSS_RED);
    c.Band({0, size.y}, {size.x, 0}, 0.035f, CROSS_RED);
    c.Rectangle({0, size.y / 2 - 0.08f}, {size.x, 0.16f}, WHITE);
    c.Rectangle({size.x / 2 - 0.08f, 0}, {0.16f, size.y}, WHITE);
    c.Rectangle({0, size.y / 2 - 0.05f}, {size.x, 0.1f}, CROSS_RED);
    c.Rectangle({size.x / 2 - 0.05f, 0}, {0.1f, size.y}, CROSS_RED);
}

void Australia(ArtCanvas& c) {
    Field(c, SOUTHERN_NAVY);
    Canton(c);
    // The large star is centred under the corner, which is W / 2 wide and ends at y = 0.5; the
    // star's top tip is at 0.61.
    c.Star({W / 4, 0.75f}, 0.14f, 0.065f, 7, 0, WHITE);
    c.Star({1.125f, 0.2f}, 0.065f, 0.03f, 7, 0, WHITE);
    c.Star({0.92f, 0.47f}, 0.065f, 0.03f, 7, 0, WHITE);
    c.Star({1.33f, 0.4f}, 0.065f, 0.03f, 7, 0, WHITE);
    c.Star({1.125f, 0.82f}, 0.065f, 0.03f, 7, 0, WHITE);
    c.Star({1.2f, 0.58f}, 0.04f, 0.018f, 5, 0, WHITE);
}

// A cricketing sunrise over the islands: the sun, the sea of green and a wicket.
void WestIndies(ArtCanvas& c) {
    Field(c, MAROON);
    c.Circle({W / 2, 0.5f}, 0.3f, SUN_GOLD);
    // Covers the sun from y = 0.64 down in the field's colour, so that it seems to rise from
    // behind the green strip painted next.
    c.Rectangle({0, 0.64f}, {W, 0.37f}, MAROON);
    c.Rectangle({0, 0.64f}, {W, 0.09f}, ISLAND_GREEN);
    for (int stump = -1; stump <= 1; ++stump) {
        // The three stumps stand at x = 0.66, 0.75 and 0.84. They reach down to 0.66, a little
        // into the green strip, and so must be painted after it.
        c.Rectangle({W / 2 + stump * 0.09f - 0.022f, 0.3f}, {0.044f, 0.36f}, WHITE);
    }
    c.Rectangle({W / 2 - 0.12f, 0.26f}, {0.24f, 0.03f}, WHITE);
}

void England(ArtCanvas& c) {
    Field(c, WHITE);
    // Both bars are 0.2 thick and centred: this one covers y from 0.4 to 0.6, the next x from 0.65
    // to 0.85.
    c.Rectangle({0, 0.4f}, {W, 0.2f}, ENGLAND_RED);
    c.Rectangle({W / 2 - 0.1f, 0}, {0.2f, 1}, ENGLAND_RED);
}

void SouthAfrica(ArtCanvas& c) {
    Field(c, SA_RED);
    c.Rectangle({0, 0.5f}, {W, 0.5f}, SA_BLUE);
    // The two slanting arms meet here, and the level bars start further left so that they overlap
    // the joint.
    const Vec2 fork{0.62f, 0.5f};
    c.Band({-0.1f, -0.08f}, fork, 0.36f, WHITE);
    c.Band({-0.1f, 1.08f}, fork, 0.36f, WHITE);
    c.Rectangle({0.5f, 0.32f}, {W, 0.36f}, WHITE);
    // All the white shapes go down before the green, or the white of one arm would cut across the
    // green of another. Widths of 0.36 and 0.22 leave a white border of 0.07 on each side.
    c.Band({-0.1f, -0.08f}, fork, 0.22f, SA_GREEN);
    c.Band({-0.1f, 1.08f}, fork, 0.22f, SA_GREEN);
    c.Rectangle({0.55f, 0.39f}, {W, 0.22f}, SA_GREEN);
    c.Polygon({{0, 0.12f}, {0.5f, 0.5f}, {0, 0.88f}}, SA_GOLD);
    // The smaller black triangle leaves the gold showing only as a border along its slanting
    // sides.
    c.Polygon({{0, 0.2f}, {0.4f, 0.5f}, {0, 0.8f}}, BLACK);
}

void NewZealand(ArtCanvas& c) {
    Field(c, SOUTHERN_NAVY);
    Canton(c);
    const Vec2 stars[] = {{1.12f, 0.2f}, {0.93f, 0.46f}, {1.32f, 0.4f}, {1.12f, 0.8f}};
    for (const Vec2& at : stars) {
        c.Star(at, 0.085f, 0.037f, 5, 0, WHITE);
        // The same centre with smaller radii leaves a white rim round the red star.
        c.Star(at, 0.06f, 0.026f, 5, 0, CROSS_RED);
    }
}

void Afghanistan(ArtCanvas& c) {
    Field(c, AFGHAN_RED);
    // Black and green cover the outer thirds, and the red field stays visible between x = 0.5 and
    // 1.0.
    c.Rectangle({0, 0}, {0.5f, 1}, BLACK);
    c.Rectangle({1.0f, 0}, {0.5f, 1}, AFGHAN_GREEN);
    const Vec2 centre{W / 2, 0.5f};
    c.Ring(centre, 0.22f, 0.19f, WHITE);
    c.Rectangle({centre.x - 0.08f, 0.47f}, {0.16f, 0.13f}, WHITE);
    // Centred on the top edge of the block just painted, so only its upper half stands out, as a
    // dome.
    c.Circle({centre.x, 0.47f}, 0.06f, WHITE);
    c.Rectangle({centre.x - 0.12f, 0.38f}, {0.025f, 0.22f}, WHITE);
    // The offset of 0.095 plus the width of 0.025 ends 0.12 from the centre, mirroring the left
    // pillar.
    c.Rectangle({centre.x + 0.095f, 0.38f}, {0.025f, 0.22f}, WHITE);
    c.Rectangle({centre.x - 0.15f, 0.6f}, {0.3f, 0.03f}, WHITE);
}

// A nationality without a case gets a plain slate field. A new design needs a case here and one in
// MainColour, so that the fallback colour goes with the picture.
void Design(ArtCanvas& c, Nationality nationality) {
    switch (nationality) {
        case Nationality::India:
            India(c);
            break;
        case Nationality::Pakistan:
            Pakistan(c);
            break;
        case Nationality::Australia:
            Australia(c);
            break;
        case Nationality::WestIndies:
            WestIndies(c);
            break;
        case Nationality::England:
            England(c);
            break;
        case Nationality::SouthAfrica:
            SouthAfrica(c);
            break;
        case Nationality::NewZealand:
            NewZealand(c);
            break;
        case Nationality::Afghanistan:
            Afghanistan(c);
            break;
        default:
            Field(c, Theme::SLATE);
            break;
    }
}

// The result serves as the sprite's name and as its cache key, so `kind` must differ between the
// two shapes or one would be served the other's texture.
std::string SpriteName(const char* kind, Nationality nationality) {
    return std::string(kind) + " " + NationalityHelper::NationalityToString(nationality);
}

}  // namespace

ArtCanvas FlagArt::Paint(Nationality nationality, int pixelHeight) {
    // The width follows from the height: 100 pixels high gives 150 wide.
    ArtCanvas canvas(static_cast<int>(std::lround(pixelHeight * ASPECT)), pixelHeight, ASPECT);
    Design(canvas, nationality);
    return canvas;
}

ArtCanvas FlagArt::PaintSquare(Nationality nationality, int pixelSize) {
    ArtCanvas canvas(pixelSize, pixelSize, 1);
    // Scaling by 1 / 1.5 fits the 1.5-wide design to the square's width and makes it about 0.667
    // high; the offset of about 0.167 centres it from top to bottom.
    canvas.Frame({0, (1 - 1 / ASPECT) / 2}, 1 / ASPECT);
    Design(canvas, nationality);
    return canvas;
}

// Stands in for the whole flag when RunSprite has no texture to show.
Color FlagArt::MainColour(Nationality nationality) {
    switch (nationality) {
        case Nationality::India:
            return SAFFRON;
        case Nationality::Pakistan:
            return PAKISTAN_GREEN;
        case Nationality::Australia:
            return SOUTHERN_NAVY;
        case Nationality::WestIndies:
            return MAROON;
        case Nationality::England:
            return WHITE;
        case Nationality::SouthAfrica:
            return SA_GREEN;
        case Nationality::NewZealand:
            return SOUTHERN_NAVY;
        case Nationality::Afghanistan:
            return AFGHAN_RED;
        default:
            return Theme::SLATE;
    }
}

engine::Sprite FlagArt::Flag(Nationality nationality) {
    std::string name = SpriteName("Flag", nationality);
    // The nationality is captured by value, and Paint runs only if no texture is cached under this
    // name yet.
    return ArtCanvas::RunSprite(name, name, MainColour(nationality), CORNER_RADIUS,
                                [nationality] { return Paint(nationality); });
}

engine::Sprite FlagArt::SquareFlag(Nationality nationality) {
    std::string name = SpriteName("Square flag", nationality);
    // Unlike Flag, this passes a corner radius of 0, so the sprite's corners are not rounded.
    return ArtCanvas::RunSprite(name, name, MainColour(nationality), 0,
                                [nationality] { return PaintSquare(nationality); });
}
