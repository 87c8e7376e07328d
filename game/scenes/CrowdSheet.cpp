/*
 * Paints a looping crowd into one picture and hands it to the renderer as a texture. Paint walks
 * the frames and their strips; PaintStrip hashes each seat to decide whether it is taken, Pick
 * turns that hash into clothes and a movement, and Spectate draws the person at the frame's
 * moment. The hash takes in strip, row and seat but not the frame, so the same people keep their
 * seats and only their pose changes. Texture files the result under Key, so a new CrowdSheetDef
 * field that changes the picture must go into Key too.
 */
#include "game/scenes/CrowdSheet.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color SHIRTS[] = {Color::Hex(0xE53935), Color::Hex(0xFDD835), Color::Hex(0x1E88E5),
                            Color::Hex(0xFFFFFF), Color::Hex(0x43A047), Color::Hex(0xFB8C00),
                            Color::Hex(0x8E24AA), Color::Hex(0x00ACC1), Color::Hex(0xF06292),
                            Color::Hex(0x37474F)};
constexpr Color SKINS[] = {Color::Hex(0xF1C8A5), Color::Hex(0xC99A6E), Color::Hex(0x8D5A3B),
                           Color::Hex(0x5C3A24)};
constexpr Color HAIR[] = {Color::Hex(0x1B1410), Color::Hex(0x3B2A1E), Color::Hex(0x6B4A2B),
                          Color::Hex(0xC9A25A), Color::Hex(0x9A9A9A)};
constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color NAVY = Color::Hex(0x1A2340);
constexpr Color POLE = Color::Hex(0xD8D2C4);

// Spectators are drawn in design units, a seat 16 wide and a strip 40 high, scaled to the
// sheet's pixels.
constexpr float DESIGN_SEAT = 16;
constexpr float DESIGN_STRIP = 40;
constexpr float TO_PIXELS = CrowdSheet::SEAT_PIXELS / DESIGN_SEAT;
// 24 pixels for 16 units and 60 for 40 both give 1.5, so one scale serves both axes. Changing
// either pixel size alone stops the build here.
static_assert(CrowdSheet::STRIP_PIXELS == DESIGN_STRIP * TO_PIXELS);
// Cut-out edges need little smoothing: four samples a pixel, not sixteen.
constexpr int SAMPLES = 2;

// Where the rows sit in a strip, in design units from its top: the bottom of each row's torsos.
// The top two and bottom three units stay clear, so the smaller copies of the sheet keep its
// strips apart.
constexpr float FRONT_SEAT = 37;
// With torsos 12 high, the back row's span 16 to 28 and the front row's 25 to 37, so the front row
// covers the lowest three units of those behind.
constexpr float BACK_SEAT = 28;
constexpr float TORSO = 12;
// The row behind is further from the light.
constexpr float BACK_SHADE = 0.8f;
// Out of 100, compared with the seat's hash in PaintStrip.
constexpr unsigned EMPTY_SEATS = 7;

enum class Act { Still, Bounce, Cheer, Wave, Flag, Scarf };

// Pick fills in the looks and the movement; PaintStrip then sets x, the middle of the body, and
// seat, the bottom of the torso, both in design units.
struct Spectator {
    float x = 0;
    float seat = 0;
    Color shirt;
    Color skin;
    Color hair;
    // The colours of their side, on flags and scarves.
    Color side;
    Color trim;
    bool cap = false;
    Act act = Act::Still;
    // Where in the loop they are at the first frame, as a share of it.
    float phase = 0;
};

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

bool NearWhite(Color c) {
    return c.r + c.g + c.b > 2.6f;
}

// Turns a roll of 0 to 99 into a movement: 40 sit still, 12 bounce, 20 cheer, 10 wave, 9 hold a
// flag and 9 a scarf. Back-row flags become cheers, because a pole there would end at 16 - 8 - 13
// = -5, above the strip's top; in the front row it ends at 4.
Act PickAct(unsigned roll, bool frontRow) {
    if (roll < 40)
        return Act::Still;
    if (roll < 52)
        return Act::Bounce;
    if (roll < 72)
        return Act::Cheer;
    if (roll < 82)
        return Act::Wave;
    if (roll < 91)
        return frontRow ? Act::Flag : Act::Cheer;
    return Act::Scarf;
}

Spectator Pick(unsigned h, const CrowdColours& colours, bool frontRow) {
    Spectator s;
    // PaintStrip has already dropped values below 7, so 7 to 33 wear the home colour and 34 to 59
    // the away colour: 27 and 26 of every 93 possible values. The other 40 take a shirt from
    // SHIRTS but keep the side picked by one bit, for their cap, flag or scarf.
    const unsigned team = h % 100;
    s.side = (h >> 7) % 2 ? colours.home : colours.away;
    if (team < 34)
        s.shirt = s.side = colours.home;
    else if (team < 60)
        s.shirt = s.side = colours.away;
    else
        s.shirt = SHIRTS[(h >> 9) % std::size(SHIRTS)];
    // Chosen before the back row is darkened: white times 0.8 sums to 2.4, which NearWhite would
    // no longer recognise, and the trim would come out white on white.
    s.trim = NearWhite(s.side) ? NAVY : WHITE;
    s.skin = SKINS[(h >> 13) % std::size(SKINS)];
    s.hair = HAIR[(h >> 15) % std::size(HAIR)];
    s.cap = (h >> 18) % 7 == 0;
    s.act = PickAct((h >> 21) % 100, frontRow);
    s.phase = static_cast<float>((h >> 24) & 0xFF) / 256.0f;
    if (!frontRow) {
        for (Color* c : {&s.shirt, &s.skin, &s.hair, &s.side, &s.trim})
            *c = Shade(*c, BACK_SHADE);
    }
    return s;
}

// One spectator's pose at a moment of the loop (`turn` in [0, 1)).
struct Pose {
    // How far both arms are raised, 0 at the sides to 1 straight up.
    float raise = 0;
    float sway = 0;
    // How far they rise from the seat, in pixels.
    float lift = 0;
};

// The phase shifts each spectator along the same loop, so neighbours with one movement are seldom
// in step. Sine and cosine come back to their start after a full turn, which lets the last frame
// run on into the first.
Pose PoseAt(const Spectator& s, float turn) {
    const float angle = 2 * engine::PI * (turn + s.phase);
    Pose pose;
    switch (s.act) {
        case Act::Still:
            break;
        case Act::Bounce:
            // Off the seat for about 40% of the loop, a hop with no frames in between.
            pose.lift = std::sin(angle) > 0.3f ? 1.0f : 0.0f;
            break;
        case Act::Cheer:
            // Runs smoothly from 0 to 1 and back; a quarter of the way round the arms are half
            // raised and the body is 1 unit up.
            pose.raise = 0.5f - 0.5f * std::cos(angle);
            pose.lift = 2 * pose.raise;
            break;
        case Act::Wave:
        case Act::Flag:
            pose.sway = std::sin(angle);
            break;
        case Act::Scarf:
            pose.sway = std::sin(angle);
            pose.lift = 1;
            break;
    }
    return pose;
}

void Arm(ArtCanvas& c, const Spectator& s, Vec2 shoulder, Vec2 hand) {
    c.Band(shoulder, hand, 2.6f, s.shirt);
    c.Circle(hand, 1.3f, s.skin);
}

// The skin circle is smaller and sits 0.8 lower, so the hair shows 1.4 units deep on top and not
// at all under the chin. A cap covers that hair, and its peak points right.
void Head(ArtCanvas& c, const Spectator& s, Vec2 head) {
    c.Circle(head, 3.6f, s.hair);
    c.Circle({head.x, head.y + 0.8f}, 3.0f, s.skin);
    if (!s.cap)
        return;
    c.Rectangle({head.x - 3.6f, head.y - 3.7f}, {7.2f, 2.9f}, s.side);
    c.Rectangle({head.x - 1.5f, head.y - 1.2f}, {6.5f, 1.2f}, s.side);
}

void Flag(ArtCanvas& c, const Spectator& s, Vec2 hand, float sway, float angle) {
    const Vec2 top{hand.x + sway * 2.5f, hand.y - 13};
    c.Band(hand, top, 1.0f, POLE);
    // Twice the angle still closes the loop, as would any whole multiple; a fraction such as 1.5
    // would make the cloth jump at the first frame.
    const float flutter = 1.5f * std::sin(2 * angle);
    // The cloth's length swings between 5 and 10 units as it turns towards and away from the
    // viewer.
    const float reach = 10 * (0.75f + 0.25f * std::cos(angle));
    c.Polygon({top,
               {top.x + reach, top.y + 1.5f + flutter},
               {top.x + reach, top.y + 7.5f + flutter},
               {top.x, top.y + 6}},
              s.side);
    c.Polygon({{top.x, top.y + 2.3f},
               {top.x + reach, top.y + 3.5f + flutter},
               {top.x + reach, top.y + 5.5f + flutter},
               {top.x, top.y + 3.9f}},
              s.trim);
}

void Scarf(ArtCanvas& c, const Spectator& s, Vec2 left, Vec2 right) {
    c.Band(left, right, 2.8f, s.side);
    const float mid = (left.x + right.x) / 2;
    c.Rectangle({mid - 1.2f, std::min(left.y, right.y) - 1.4f}, {2.4f, 2.8f}, s.trim);
    c.Band(left, {left.x - 0.5f, left.y + 5}, 2, s.side);
    c.Band(right, {right.x + 0.5f, right.y + 5}, 2, s.side);
}

void Spectate(ArtCanvas& c, const Spectator& s, float turn) {
    const Pose pose = PoseAt(s, turn);
    // The lift is taken off in design units, so a lift of 1 moves the body up 1.5 pixels. The
    // torso below still reaches down to the seat, so a rising spectator stretches and leaves no
    // gap.
    const float top = s.seat - TORSO - pose.lift;
    const Vec2 left{s.x - 4, top + 2.5f}, right{s.x + 4, top + 2.5f};
    // Slides a hand in a straight line from beside the hip (raise 0) to above the head (raise 1);
    // side is -1 for the left hand and 1 for the right.
    auto hand = [&](float side, float raise) {
        Vec2 down{s.x + side * 6.2f, top + 9.5f};
        Vec2 up{s.x + side * 5.5f, top - 10};
        return down + (up - down) * raise;
    };
    c.Rectangle({s.x - 5, top + 2}, {10, s.seat - top - 2}, s.shirt);
    c.Rectangle({s.x - 3, top}, {6, 3}, s.shirt);
    c.Circle({s.x - 3, top + 2.2f}, 2.2f, s.shirt);
    c.Circle({s.x + 3, top + 2.2f}, 2.2f, s.shirt);
    Head(c, s, {s.x, top - 3.4f});
    // The same angle as in PoseAt, so the cloth moves in time with the arm that holds it.
    const float angle = 2 * engine::PI * (turn + s.phase);
    switch (s.act) {
        case Act::Wave:
            Arm(c, s, left, hand(-1, 0));
            Arm(c, s, right, {s.x + 4 + 3 * pose.sway, top - 9});
            break;
        case Act::Flag: {
            const Vec2 holding{s.x + 3.5f + 1.5f * pose.sway, top - 8};
            Arm(c, s, left, hand(-1, 0));
            Arm(c, s, right, holding);
            Flag(c, s, holding, pose.sway, angle);
            break;
        }
        case Act::Scarf: {
            const Vec2 l{s.x - 5 + 2 * pose.sway, top - 9}, r{s.x + 5 + 2 * pose.sway, top - 9};
            Arm(c, s, left, l);
            Arm(c, s, right, r);
            Scarf(c, s, l, r);
            break;
        }
        default:
            Arm(c, s, left, hand(-1, pose.raise));
            Arm(c, s, right, hand(1, pose.raise));
            break;
    }
}

// One strip of one frame: the row behind first, then the row in front of it.
void PaintStrip(ArtCanvas& c, Vec2 origin, int strip, float turn, const CrowdColours& colours) {
    // Frame is given its origin and unit as shares of the sheet's height: on the default 4 by 2
    // sheet, 480 pixels high, a design unit is 1.5 / 480.
    const auto perPixel = 1.0f / static_cast<float>(c.Height());
    c.Frame({origin.x * perPixel, origin.y * perPixel}, perPixel * TO_PIXELS);
    for (bool front : {false, true}) {
        for (int seat = 0; seat < CrowdSheet::SEATS; ++seat) {
            // 64 numbers per row leave room for the 16 seats, so no two seats share an id: strip
            // 1, front row, seat 3 is 3 * 64 + 3 = 195. Raising SEATS above 64 would repeat
            // people.
            const auto id = static_cast<unsigned>((strip * 2 + (front ? 1 : 0)) * 64 + seat);
            const unsigned h = engine::Random::Hash(id * 2654435761U + 12345U);
            if (h % 100 < EMPTY_SEATS)
                continue;
            Spectator s = Pick(h, colours, front);
            const float jitter =
                front ? static_cast<float>((h >> 3) % 3) - 1 : static_cast<float>((h >> 3) % 7) - 3;
            s.x = (static_cast<float>(seat) + 0.5f) * DESIGN_SEAT + jitter;
            s.seat = front ? FRONT_SEAT : BACK_SEAT;
            Spectate(c, s, turn);
        }
    }
}

}  // namespace

ArtCanvas CrowdSheet::Paint(const CrowdSheetDef& def) {
    const int columns = std::max(1, def.columns);
    const int rows = std::max(1, def.rows);
    const int frames = columns * rows;
    ArtCanvas sheet(columns * CELL_WIDTH, rows * CELL_HEIGHT,
                    static_cast<float>(columns * CELL_WIDTH) / (rows * CELL_HEIGHT));
    sheet.SetSamples(SAMPLES);
    for (int frame = 0; frame < frames; ++frame) {
        // Stops one step short of 1, since a turn of 1 looks like 0: eight frames run from 0 to
        // 0.875.
        const float turn = static_cast<float>(frame) / static_cast<float>(frames);
        const Vec2 cell{static_cast<float>((frame % columns) * CELL_WIDTH),
                        static_cast<float>((frame / columns) * CELL_HEIGHT)};
        for (int strip = 0; strip < STRIPS; ++strip)
            PaintStrip(sheet, cell + Vec2{0, static_cast<float>(strip * STRIP_PIXELS)}, strip, turn,
                       def.colours);
    }
    return sheet;
}

// Clamps columns and rows as Paint does, so 0 and 1 share a key just as they share a picture. The
// defaults give "Crowd sheet 4x2 1E88E5 E53935".
std::string CrowdSheet::Key(const CrowdSheetDef& def) {
    auto hex = [](Color c) {
        // Six digits and the terminator fit as long as each component lies between 0 and 1.
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(c.r * 255 + 0.5f),
                      static_cast<unsigned>(c.g * 255 + 0.5f),
                      static_cast<unsigned>(c.b * 255 + 0.5f));
        return std::string(text);
    };
    return "Crowd sheet " + std::to_string(std::max(1, def.columns)) + "x" +
           std::to_string(std::max(1, def.rows)) + " " + hex(def.colours.home) + " " +
           hex(def.colours.away);
}

engine::TextureId CrowdSheet::Texture(const CrowdSheetDef& def) {
    // A headless run draws nothing, so it paints nothing.
    engine::Application* app = engine::Application::Current();
    if (!app || app->IsHeadless())
        return {};
    // Only the match being played shows its crowd: a new pairing's sheet takes the last one's
    // place rather than adding its megabytes.
    return app->textureCache().GetOrReplace(
        "Crowd sheet", Key(def),
        [&] {
            ArtCanvas sheet = Paint(def);
            return app->renderer().CreateMeshTexture(sheet.Width(), sheet.Height(), sheet.Pixels());
        },
        [app](engine::TextureId old) { app->renderer().DestroyTexture(old); });
}
