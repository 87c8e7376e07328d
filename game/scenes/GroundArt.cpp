/*
 * Paints the sky, pitch and lamp pictures on ArtCanvas objects and maps pitch positions to texture
 * coordinates. Scatter comes from Roll, a hash of fixed seeds and slots, so the painters share no
 * generator state. PitchFrame and PitchUv describe the same placement, one for drawing and one for
 * lookup, so a change to either must be made in both. Texture runs a painter and uploads its
 * pixels under a cache key.
 */
#include "game/scenes/GroundArt.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color CLOUD = Color::Hex(0xFFFFFF);
constexpr Color CLOUD_BELLY = Color::Hex(0xC9D6E6);
constexpr Color SOIL = Color::Hex(0xD9C08A);
constexpr Color SOIL_DARK = Color::Hex(0xB89A62);
constexpr Color SOIL_LIGHT = Color::Hex(0xEAD7A8);
constexpr Color WORN = Color::Hex(0xB08F58);
constexpr Color FOOTMARK = Color::Hex(0x8E6E40);
constexpr Color GRASSY = Color::Hex(0x9CB06A);
constexpr Color PANEL = Color::Hex(0x2A2E36);
constexpr Color PANEL_RIM = Color::Hex(0x4A505A);
constexpr Color HALO = Color::Hex(0xFFE9A8);
constexpr Color LAMP = Color::Hex(0xFFF7DA);
constexpr Color WHITE = Color::Hex(0xFFFFFF);

// Soil rows between the white band and the pitch, so that smoothing never whitens its end.
constexpr int PITCH_TOP = GroundArt::WHITE_ROWS + 4;
constexpr int CLOUDS = 16;
constexpr int PUFFS = 7;
constexpr int GRAINS = 1400;
constexpr int FOOTMARKS = 26;

// A number in [0, 1) from a seed and a slot.
float Roll(unsigned seed, unsigned slot) {
    // Sixteen bits over 65536 stop at 65535/65536, just short of 1. Slots need to stay below 7919:
    // seed 11 with slot 7919 would hash the same number as seed 12 with slot 0.
    return static_cast<float>(engine::Random::Hash(seed * 7919U + slot) & 0xFFFF) / 65536.0f;
}

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The sky picture's rows, from the zenith down, as elevations.
float RowElevation(float v) {
    // v = 0 gives 90 degrees, v = 0.5 gives 41 and v = 1 gives SKY_LOWEST.
    return 90 - v * (90 - GroundArt::SKY_LOWEST);
}

// A circle that wraps round the sky's seam, so the dome shows no join.
void SkyCircle(ArtCanvas& sky, Vec2 at, float radius, Color colour) {
    const float wide = sky.UnitsWide();
    // In a sky 4 units wide, a circle of radius 0.1 at x = 3.95 is drawn again at -0.05, which
    // fills in the left edge. Copies that miss the picture are skipped.
    for (float shift : {-wide, 0.0f, wide}) {
        if (at.x + shift + radius > 0 && at.x + shift - radius < wide)
            sky.Circle({at.x + shift, at.y}, radius, colour);
    }
}

// A cloud: a heap of puffs on a flat base, greyer underneath.
void Cloud(ArtCanvas& sky, unsigned seed) {
    // Heights from 0.48 to 0.80 down the picture are elevations of about 43 down to 12 degrees.
    const Vec2 centre{Roll(seed, 0) * sky.UnitsWide(), 0.48f + Roll(seed, 1) * 0.32f};
    const float size = 0.028f + Roll(seed, 2) * 0.03f;
    const float spread = size * (3 + 2.5f * Roll(seed, 3));
    // Layers are the outer loop so that all bellies lie under all bodies; the other way round, one
    // puff's grey would cover its neighbour's white.
    for (int layer = 0; layer < 3; ++layer) {
        for (int p = 0; p < PUFFS; ++p) {
            const float along = (static_cast<float>(p) / (PUFFS - 1) - 0.5f) * spread;
            // 1 for the middle puff and 0.5 for the two at the ends.
            const float rise = 1 - std::abs(along) / spread;
            // Slot 10 + p does not depend on the layer, so a puff keeps its size through all
            // three. Lower slots shape the whole cloud.
            const float radius = size * (0.5f + 0.7f * rise) * (0.8f + 0.4f * Roll(seed, 10 + p));
            const Vec2 at{centre.x + along, centre.y - radius * 0.6f * rise};
            if (layer == 0)
                SkyCircle(sky, {at.x, at.y + radius * 0.2f}, radius * 1.15f,
                          WithAlpha(CLOUD_BELLY, 0.4f));
            else if (layer == 1)
                SkyCircle(sky, at, radius, WithAlpha(CLOUD, 0.85f));
            else
                SkyCircle(sky, {at.x - radius * 0.1f, at.y - radius * 0.2f}, radius * 0.7f, CLOUD);
        }
    }
}

// Pitch shapes are given in metres from its near-left corner.
Vec2 OnPitch(float x, float z) {
    return {x + GroundArt::PITCH_WIDTH / 2, z + GroundArt::PITCH_LENGTH / 2};
}

void PitchFrame(ArtCanvas& pitch) {
    const auto height = static_cast<float>(GroundArt::PITCH_TEXTURE_HEIGHT);
    // From here on, units are metres with the origin at row 20. At 128 / 3 = 42.67 pixels a metre,
    // 22 m take 938.67 rows and end at 958.67, inside the 960.
    pitch.Frame({0, PITCH_TOP / height}, GroundArt::PITCH_PIXELS_PER_METRE / height);
}

// Lengthwise bands where the roller went, grain, and grass at the edges.
void PitchSurface(ArtCanvas& pitch) {
    using G = GroundArt;
    pitch.Rectangle({0, 0}, {G::PITCH_WIDTH, G::PITCH_LENGTH}, SOIL);
    // Bands 0 and 2 of four, at x = 0 and 1.5, are lightened; the two between keep the plain soil.
    for (int band = 0; band < 4; band += 2)
        pitch.Rectangle({band * 0.75f, 0}, {0.75f, G::PITCH_LENGTH}, WithAlpha(SOIL_LIGHT, 0.25f));
    for (float edge : {0.0f, G::PITCH_WIDTH - 0.22f})
        pitch.Rectangle({edge, 0}, {0.22f, G::PITCH_LENGTH}, WithAlpha(GRASSY, 0.35f));
    for (int i = 0; i < GRAINS; ++i) {
        const auto slot = static_cast<unsigned>(i);
        const Vec2 at{Roll(11, slot) * G::PITCH_WIDTH, Roll(12, slot) * G::PITCH_LENGTH};
        const Color tone = Roll(13, slot) < 0.5f ? SOIL_DARK : SOIL_LIGHT;
        pitch.Circle(at, 0.015f + 0.03f * Roll(14, slot), WithAlpha(tone, 0.35f));
    }
}

// The ends, scuffed where batsmen stand and bowlers land, with the marks of their feet.
void PitchEnd(ArtCanvas& pitch, float side) {
    // Nine overlapping circles from x = -0.8 to 0.8. The rolls ignore side, so the wear at one end
    // mirrors the other.
    for (int i = 0; i < 9; ++i) {
        const float x = -0.8f + 0.2f * static_cast<float>(i);
        const float z = side * (9.0f + 0.35f * Roll(21, static_cast<unsigned>(i)));
        pitch.Circle(OnPitch(x, z), 0.45f + 0.25f * Roll(22, static_cast<unsigned>(i)),
                     WithAlpha(WORN, 0.22f));
    }
    // A rectangle starts at its lowest z, so the near end begins at -10.4 to mirror 9.2 to 10.4.
    pitch.Rectangle(OnPitch(-0.06f, side > 0 ? 9.2f : -10.4f), {0.12f, 1.2f},
                    WithAlpha(FOOTMARK, 0.45f));
    // The loop uses seed to seed + 4, so 31 and 37 keep the two ends' rolls apart.
    const unsigned seed = side > 0 ? 31 : 37;
    for (int i = 0; i < FOOTMARKS; ++i) {
        const auto slot = static_cast<unsigned>(i);
        const float x = (Roll(seed, slot) < 0.5f ? -1 : 1) * (0.25f + 0.6f * Roll(seed + 1, slot));
        const float z = side * (6.8f + 1.9f * Roll(seed + 2, slot));
        const float lean = (Roll(seed + 3, slot) - 0.5f) * 0.6f;
        std::vector<Vec2> oval;
        for (int k = 0; k < 10; ++k) {
            const float a = 2 * engine::PI * static_cast<float>(k) / 10;
            const float ox = 0.06f * std::cos(a), oz = 0.13f * std::sin(a);
            // Each mark is a ten-sided oval 12 cm by 26 cm; lean shifts x in proportion to oz,
            // which slants it.
            oval.push_back(OnPitch(x + ox + lean * oz, z + oz));
        }
        pitch.Polygon(oval, WithAlpha(FOOTMARK, 0.3f + 0.3f * Roll(seed + 4, slot)));
    }
}

void Lamp(ArtCanvas& lamps, Vec2 centre) {
    constexpr float R = GroundArt::LAMP_PIXELS / 2.0f;
    // Largest and faintest first, so each smaller shape lands on top. The halo's radius of 30.4
    // stays inside the 64-pixel cell.
    lamps.Circle(centre, R * 0.95f, WithAlpha(HALO, 0.3f));
    lamps.Circle(centre, R * 0.8f, WithAlpha(HALO, 0.5f));
    lamps.Ring(centre, R * 0.66f, R * 0.6f, PANEL_RIM);
    lamps.Circle(centre, R * 0.6f, LAMP);
    lamps.Circle(centre, R * 0.35f, WHITE);
}

}  // namespace

ArtCanvas GroundArt::PaintSky() {
    ArtCanvas sky(SKY_WIDTH, SKY_HEIGHT, static_cast<float>(SKY_WIDTH) / SKY_HEIGHT);
    // Rows are whole-pixel rectangles, so one sample is enough for the gradient.
    sky.SetSamples(1);
    for (int row = 0; row < SKY_HEIGHT; ++row) {
        const float v = (static_cast<float>(row) + 0.5f) / SKY_HEIGHT;
        sky.Rectangle({0, static_cast<float>(row) / SKY_HEIGHT},
                      {sky.UnitsWide(), 1.0f / SKY_HEIGHT}, SkyAt(RowElevation(v)));
    }
    // Clouds are soft-edged: two samples a side do.
    sky.SetSamples(2);
    for (int c = 0; c < CLOUDS; ++c)
        Cloud(sky, static_cast<unsigned>(c) + 101);
    return sky;
}

Color GroundArt::SkyAt(float elevation) {
    // Rows below the horizon clamp to 0 and take SKY_HORIZON; the clamp also keeps a negative base
    // out of pow. The 0.6 power brings the zenith colour in early: 30 degrees up is already 52% of
    // the way.
    const float up = std::clamp(elevation / 90, 0.0f, 1.0f);
    return Color::Lerp(SKY_HORIZON, SKY_ZENITH, std::pow(up, 0.6f));
}

ArtCanvas GroundArt::PaintPitch() {
    ArtCanvas pitch(PITCH_TEXTURE_WIDTH, PITCH_TEXTURE_HEIGHT,
                    static_cast<float>(PITCH_TEXTURE_WIDTH) / PITCH_TEXTURE_HEIGHT);
    pitch.SetSamples(2);
    // Both fills come before PitchFrame, while units are still picture heights.
    pitch.Rectangle({0, 0}, {pitch.UnitsWide(), 1}, SOIL);
    pitch.Rectangle(
        {0, 0}, {pitch.UnitsWide(), static_cast<float>(WHITE_ROWS) / PITCH_TEXTURE_HEIGHT}, WHITE);
    PitchFrame(pitch);
    PitchSurface(pitch);
    PitchEnd(pitch, -1);
    PitchEnd(pitch, 1);
    return pitch;
}

Vec2 GroundArt::PitchUv(float x, float z) {
    const Vec2 at = OnPitch(x, z);
    // The pitch's middle (0, 0) becomes (1.5, 11) from the corner, so u = 0.5 and v = (20 +
    // 469.33) / 960, about 0.51.
    return {at.x * PITCH_PIXELS_PER_METRE / PITCH_TEXTURE_WIDTH,
            (PITCH_TOP + at.y * PITCH_PIXELS_PER_METRE) / PITCH_TEXTURE_HEIGHT};
}

Vec2 GroundArt::WhiteUv() {
    // Row 8 of the band's 16, as far from the soil as from the picture's edge.
    return {0.5f, WHITE_ROWS * 0.5f / PITCH_TEXTURE_HEIGHT};
}

ArtCanvas GroundArt::PaintLamps() {
    constexpr int WIDE = LAMP_COLUMNS * LAMP_PIXELS;
    constexpr int HIGH = LAMP_ROWS * LAMP_PIXELS;
    ArtCanvas lamps(WIDE, HIGH, static_cast<float>(WIDE) / HIGH);
    // Seen from across the ground: round enough with two samples a side.
    lamps.SetSamples(2);
    // Makes one unit one pixel for the calls below.
    lamps.Frame({0, 0}, 1.0f / HIGH);
    lamps.Rectangle({0, 0}, {WIDE, HIGH}, PANEL_RIM);
    lamps.Rectangle({3, 3}, {WIDE - 6, HIGH - 6}, PANEL);
    for (int row = 0; row < LAMP_ROWS; ++row) {
        for (int column = 0; column < LAMP_COLUMNS; ++column)
            Lamp(lamps, {(static_cast<float>(column) + 0.5f) * LAMP_PIXELS,
                         (static_cast<float>(row) + 0.5f) * LAMP_PIXELS});
    }
    return lamps;
}

engine::TextureId GroundArt::Texture(const std::string& key,
                                     const std::function<ArtCanvas()>& paint) {
    // A headless run draws nothing, so it paints nothing.
    engine::Application* app = engine::Application::Current();
    if (!app || app->IsHeadless())
        return {};
    // The key alone picks the cached picture, so two painters must not share one.
    return app->textureCache().GetOrMake(key, [&] {
        ArtCanvas picture = paint();
        return app->renderer().CreateMeshTexture(picture.Width(), picture.Height(),
                                                 picture.Pixels());
    });
}
