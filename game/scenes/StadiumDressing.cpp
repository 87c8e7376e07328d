#include "game/scenes/StadiumDressing.h"

#include "engine/camera/SceneRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/UVAnimation.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::GameObject;
using engine::Mat4;
using engine::MeshData;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr Color SURROUND = Color::Hex(0x2A7A40);
constexpr Color GRASS = Color::Hex(0x3A9A52);
constexpr Color GRASS_STRIPE = Color::Hex(0x2F8646);
constexpr Color PITCH_SOIL = Color::Hex(0xD9C08A);
constexpr Color PITCH_WORN = Color::Hex(0xC9AC72);
constexpr Color CHALK = Color::Hex(0xF8F8F0);
constexpr Color ROPE = Color::Hex(0xF4F4F4);
constexpr Color CONCRETE = Color::Hex(0x8C93A0);
constexpr Color SEAT_A = Color::Hex(0x2F5FA8);
constexpr Color SEAT_B = Color::Hex(0x26508F);
constexpr Color ROOF = Color::Hex(0xE6E9EE);
constexpr Color STEEL = Color::Hex(0xB8BEC8);
constexpr Color LAMP = Color::Hex(0xFFF7DA);
constexpr Color SKY_ZENITH = Color::Hex(0x3F86D6);
constexpr Color SKY_HORIZON = Color::Hex(0xD7EAF7);
constexpr Color SHADOW = Color{0, 0, 0, 0.38f};

constexpr float STAND_INNER = 80;
constexpr int STAND_SEGMENTS = 48;
constexpr int TIERS = 4;
constexpr float TIER_DEPTH = 4;
constexpr float TIER_RISE = 2.2f;

const MeshData& UnitBox() {
    static const MeshData box = engine::MeshFactory::Box({1, 1, 1});
    return box;
}

std::shared_ptr<const MeshData> Shared(MeshData data) {
    return std::make_shared<const MeshData>(std::move(data));
}

GameObject* Show(const std::string& name, std::shared_ptr<const MeshData> mesh) {
    GameObject* go = GameObject::Create(name);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->color = Color{1, 1, 1, 1};
    return go;
}

// A box turned `yaw` degrees about Y, so rings of them face the middle.
void AddBox(MeshData& into, Vec3 at, Vec3 size, float yaw, Color color) {
    Mat4 model = Mat4::TRS(at, Quat::Euler({0, yaw, 0}), size);
    into.Append(UnitBox(), model, color);
}

// Repeatable per-index variety (crowd shirts, poses) without touching the game's random stream.
unsigned Hash(unsigned x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

void AddQuad(MeshData& into, const Vec3 (&corners)[4], Vec3 normal, Color color) {
    const auto first = static_cast<uint32_t>(into.positions.size());
    for (const Vec3& c : corners) {
        into.positions.push_back(c);
        into.normals.push_back(normal);
        into.colors.push_back(color);
    }
    into.indices.insert(into.indices.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
}

float HalfWidthAt(float z, float radius) {
    return std::sqrt(std::max(0.0f, radius * radius - z * z));
}

// One mowing band between x0 and x1, clipped to the circle of the outfield.
void AddStripe(MeshData& into, float x0, float x1, float radius, float y, Color color) {
    constexpr int STEPS = 40;
    for (int i = 0; i < STEPS; ++i) {
        float za = -radius + 2 * radius * static_cast<float>(i) / STEPS;
        float zb = -radius + 2 * radius * static_cast<float>(i + 1) / STEPS;
        float wa = HalfWidthAt(za, radius), wb = HalfWidthAt(zb, radius);
        float a0 = std::max(x0, -wa), a1 = std::min(x1, wa);
        float b0 = std::max(x0, -wb), b1 = std::min(x1, wb);
        if (a1 <= a0 && b1 <= b0)
            continue;
        a1 = std::max(a1, a0);
        b1 = std::max(b1, b0);
        AddQuad(into, {{a0, y, za}, {b0, y, zb}, {b1, y, zb}, {a1, y, za}}, Vec3::Up(), color);
    }
}

// Surfaces that give light (sky, lamps, the boards' screens) face the light, so they show their
// own colour at full strength whatever their angle.
void Glow(MeshData& mesh) {
    Vec3 toLight = (engine::SceneRenderer::LIGHT_DIRECTION * -1.0f).Normalized();
    for (Vec3& n : mesh.normals)
        n = toLight;
}

// The disc of the outfield, a fan of `segments` triangles.
MeshData Disc(float radius, float y, Color color, int segments) {
    MeshData disc;
    disc.positions.push_back({0, y, 0});
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * engine::PI * static_cast<float>(i) / static_cast<float>(segments);
        disc.positions.push_back({std::sin(a) * radius, y, std::cos(a) * radius});
    }
    disc.normals.assign(disc.positions.size(), Vec3::Up());
    disc.colors.assign(disc.positions.size(), color);
    for (uint32_t i = 1; i <= static_cast<uint32_t>(segments); ++i)
        disc.indices.insert(disc.indices.end(), {0, i, i + 1});
    return disc;
}

Vec3 Around(float degrees, float radius, float y) {
    float a = degrees * engine::DEG2RAD;
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

float SegmentDegrees() {
    return 360.0f / STAND_SEGMENTS;
}

float TierRadius(int tier) {
    return STAND_INNER + (static_cast<float>(tier) + 0.5f) * TIER_DEPTH;
}

}  // namespace

void StadiumDressing::Build(const SponsorLogo* sponsor, const CrowdColours& colours) {
    BuildSky();
    BuildOutfield();
    BuildPitch();
    BuildRope();
    BuildBoards(sponsor ? *sponsor : SponsorLogo{});
    BuildStands();
    BuildCrowd(colours);
    BuildFloodlights();
}

void StadiumDressing::AddShadow(GameObject* figure, float radius) {
    static const auto disc = Shared(Disc(0.5f, 0, Color{1, 1, 1, 1}, 20));
    GameObject* shadow = GameObject::Create("Shadow", figure);
    shadow->transform()->SetLocalPosition({0, 0.055f, 0});
    shadow->transform()->SetLocalScale({2 * radius, 1, 2 * radius});
    auto* renderer = shadow->AddComponent<engine::MeshRenderer>();
    renderer->mesh = disc;
    renderer->color = SHADOW;
}

void StadiumDressing::BuildSky() {
    MeshData sky = engine::MeshFactory::Sphere(1, 24, 12);
    for (size_t i = 0; i + 2 < sky.indices.size(); i += 3)
        std::swap(sky.indices[i + 1], sky.indices[i + 2]);
    sky.colors.clear();
    for (const Vec3& p : sky.positions)
        sky.colors.push_back(
            Color::Lerp(SKY_HORIZON, SKY_ZENITH, std::pow(std::max(p.y, 0.0f), 0.6f)));
    Glow(sky);
    Show("Sky", Shared(std::move(sky)))->transform()->SetLocalScale({420, 420, 420});
}

void StadiumDressing::BuildOutfield() {
    Show("Surround", Shared(engine::MeshFactory::Plane(300, 300, 4)))
        ->GetComponent<engine::MeshRenderer>()
        ->color = SURROUND;
    constexpr float EDGE = BOUNDARY_RADIUS + 6;
    MeshData field = Disc(EDGE, 0.005f, GRASS, 96);
    constexpr float BAND = 7;
    for (float x = -EDGE; x < EDGE; x += 2 * BAND)
        AddStripe(field, x, x + BAND, EDGE, 0.012f, GRASS_STRIPE);
    Show("Outfield", Shared(std::move(field)));
}

void StadiumDressing::BuildPitch() {
    MeshData pitch;
    AddBox(pitch, {0, 0.02f, 0}, {3, 0.02f, 22}, 0, PITCH_SOIL);
    for (float z : {-9.2f, 9.2f})
        AddBox(pitch, {0, 0.021f, z}, {2.4f, 0.02f, 3}, 0, PITCH_WORN);
    for (float z : {-8.8f, 8.8f})
        AddBox(pitch, {0, 0.04f, z}, {3.6f, 0.01f, 0.06f}, 0, CHALK);
    for (float z : {-10.0f, 10.0f})
        AddBox(pitch, {0, 0.04f, z}, {2.64f, 0.01f, 0.06f}, 0, CHALK);
    for (float x : {-1.32f, 1.32f})
        for (float z : {-9.4f, 9.4f})
            AddBox(pitch, {x, 0.04f, z}, {0.06f, 0.01f, 1.2f}, 0, CHALK);
    Show("Pitch", Shared(std::move(pitch)));
}

void StadiumDressing::BuildRope() {
    constexpr int PIECES = 120;
    MeshData rope;
    float length = 2 * engine::PI * BOUNDARY_RADIUS / PIECES * 1.05f;
    for (int i = 0; i < PIECES; ++i) {
        float degrees = 360.0f * static_cast<float>(i) / PIECES;
        AddBox(rope, Around(degrees, BOUNDARY_RADIUS, 0.1f), {length, 0.16f, 0.16f}, degrees, ROPE);
    }
    Show("BoundaryRope", Shared(std::move(rope)));
}

namespace {

constexpr int BOARD_COLUMNS = 28;
constexpr int BOARD_ROWS = 4;
constexpr float BOARD_CELL = 0.26f;

// The colour of one cell of a board: the logo at both ends, a wordmark of dashes between.
Color BoardCell(const ArtCanvas& badge, const SponsorLogo& logo, int column, int row) {
    int end = column < BOARD_ROWS ? column : column - (BOARD_COLUMNS - BOARD_ROWS);
    if (end >= 0 && end < BOARD_ROWS) {
        engine::Vec2 at{(static_cast<float>(end) + 0.5f) / BOARD_ROWS,
                        (static_cast<float>(BOARD_ROWS - 1 - row) + 0.5f) / BOARD_ROWS};
        Color c = badge.At({at.x * badge.UnitsWide(), at.y});
        return c.a > 0.5f ? c : logo.base;
    }
    if (row == 0)
        return logo.accent;
    bool lettered = (row == 1 || row == 2) && column > BOARD_ROWS + 1 &&
                    column < BOARD_COLUMNS - BOARD_ROWS - 2 && Hash(column * 7 + row) % 4 != 0;
    return lettered ? logo.mark : logo.base;
}

}  // namespace

void StadiumDressing::BuildBoards(const SponsorLogo& logo) {
    const ArtCanvas badge = SponsorLogoArt::Paint(logo, 32);
    constexpr float RADIUS = BOUNDARY_RADIUS + 2.5f;
    const float width = BOARD_COLUMNS * BOARD_CELL;
    const int boards = static_cast<int>(2 * engine::PI * RADIUS / (width + 0.6f));
    MeshData face;
    MeshData backs;
    for (int b = 0; b < boards; ++b) {
        float degrees = 360.0f * static_cast<float>(b) / static_cast<float>(boards);
        float a = degrees * engine::DEG2RAD;
        Vec3 centre = Around(degrees, RADIUS, 0.15f);
        Vec3 along{std::cos(a), 0, -std::sin(a)};
        AddBox(backs,
               centre + Vec3{0, BOARD_ROWS * BOARD_CELL / 2, 0} +
                   Vec3{std::sin(a), 0, std::cos(a)} * 0.08f,
               {width + 0.1f, BOARD_ROWS * BOARD_CELL + 0.1f, 0.12f}, degrees, CONCRETE);
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            for (int row = 0; row < BOARD_ROWS; ++row) {
                float u0 = (static_cast<float>(column) - BOARD_COLUMNS / 2.0f) * BOARD_CELL;
                float v0 = static_cast<float>(row) * BOARD_CELL;
                Vec3 p = centre + along * u0 + Vec3{0, v0, 0};
                Vec3 du = along * BOARD_CELL, dv{0, BOARD_CELL, 0};
                AddQuad(face, {p, p + dv, p + du + dv, p + du}, Vec3::Up(),
                        BoardCell(badge, logo, column, row));
            }
        }
    }
    Glow(face);
    Show("BoardBacks", Shared(std::move(backs)));
    Show("AdvertisingBoards", Shared(std::move(face)));
}

void StadiumDressing::BuildStands() {
    MeshData stands;
    const float step = SegmentDegrees();
    for (int s = 0; s < STAND_SEGMENTS; ++s) {
        float degrees = step * static_cast<float>(s);
        for (int tier = 0; tier < TIERS; ++tier) {
            float radius = TierRadius(tier);
            float width = 2 * engine::PI * radius / STAND_SEGMENTS * 1.02f;
            float height = static_cast<float>(tier + 1) * TIER_RISE;
            AddBox(stands, Around(degrees, radius, height / 2), {width, height, TIER_DEPTH},
                   degrees, s % 2 ? SEAT_A : SEAT_B);
        }
        float back = STAND_INNER + TIERS * TIER_DEPTH + 0.5f;
        float backWidth = 2 * engine::PI * back / STAND_SEGMENTS * 1.02f;
        AddBox(stands, Around(degrees, back, 7), {backWidth, 14, 1}, degrees, CONCRETE);
        AddBox(stands, Around(degrees, STAND_INNER - 0.3f, 0.7f),
               {2 * engine::PI * STAND_INNER / STAND_SEGMENTS * 1.02f, 1.4f, 0.4f}, degrees,
               CONCRETE);
        float roof = STAND_INNER + TIERS * TIER_DEPTH - 5;
        AddBox(stands, Around(degrees, roof, 14.2f),
               {2 * engine::PI * roof / STAND_SEGMENTS * 1.03f, 0.4f, 11}, degrees, ROOF);
    }
    Show("Stands", Shared(std::move(stands)));
}

namespace {

// A crowd strip stands at the front of its tier, rising one tier's height and leaning back a
// little, with about a seat's width of it for every spectator.
constexpr float CROWD_SET_BACK = 0.9f;
constexpr float CROWD_LEAN = 0.3f;
constexpr float SEAT_WIDTH = 0.88f;

// Strips face the middle and more up than out, so no side of the ground sits in deep shade.
Vec3 CrowdNormal(float degrees) {
    return (Around(degrees, -1, 0) + Vec3{0, 1.5f, 0}).Normalized();
}

// The stretch of the sheet's first cell one strip shows: whole seats, picked and sometimes
// mirrored per strip so that neighbours differ.
struct Window {
    float u0, u1, v0, v1;
};

Window CrowdWindow(unsigned h, float chord, const CrowdSheetDef& def) {
    const int seats =
        std::clamp(static_cast<int>(std::lround(chord / SEAT_WIDTH)), 1, CrowdSheet::SEATS);
    const int first = static_cast<int>(h % static_cast<unsigned>(CrowdSheet::SEATS - seats + 1));
    const float width = static_cast<float>(std::max(1, def.columns) * CrowdSheet::CELL_WIDTH);
    const float height = static_cast<float>(std::max(1, def.rows) * CrowdSheet::CELL_HEIGHT);
    const int strip = static_cast<int>((h >> 8) % CrowdSheet::STRIPS);
    Window w{static_cast<float>(first * CrowdSheet::SEAT_PIXELS) / width,
             static_cast<float>((first + seats) * CrowdSheet::SEAT_PIXELS) / width,
             static_cast<float>(strip * CrowdSheet::STRIP_PIXELS) / height,
             static_cast<float>((strip + 1) * CrowdSheet::STRIP_PIXELS) / height};
    if ((h >> 12) % 2)
        std::swap(w.u0, w.u1);
    return w;
}

void AddCrowdStrip(MeshData& into, int segment, int tier, const CrowdSheetDef& def) {
    const float step = SegmentDegrees();
    const float from = step * (static_cast<float>(segment) + 0.5f);
    const float to = step * (static_cast<float>(segment) - 0.5f);
    const float radius = STAND_INNER + static_cast<float>(tier) * TIER_DEPTH + CROWD_SET_BACK;
    const float seat = static_cast<float>(tier + 1) * TIER_RISE;
    const Vec3 corners[4] = {Around(from, radius, seat), Around(to, radius, seat),
                             Around(to, radius + CROWD_LEAN, seat + TIER_RISE),
                             Around(from, radius + CROWD_LEAN, seat + TIER_RISE)};
    const float chord = (corners[1] - corners[0]).Length();
    const Window w =
        CrowdWindow(Hash(static_cast<unsigned>(segment * TIERS + tier) + 77), chord, def);
    const auto first = static_cast<uint32_t>(into.positions.size());
    const Vec3 normal = CrowdNormal(step * static_cast<float>(segment));
    for (const Vec3& c : corners) {
        into.positions.push_back(c);
        into.normals.push_back(normal);
        into.colors.push_back(Color{1, 1, 1, 1});
    }
    into.uvs.insert(into.uvs.end(), {{w.u0, w.v1}, {w.u1, w.v1}, {w.u1, w.v0}, {w.u0, w.v0}});
    into.indices.insert(into.indices.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

MeshData StadiumDressing::CrowdSection(int section, const CrowdSheetDef& def) {
    MeshData crowd;
    const int perSection = STAND_SEGMENTS / CROWD_SECTIONS;
    for (int s = section * perSection; s < (section + 1) * perSection; ++s) {
        for (int tier = 0; tier < TIERS; ++tier)
            AddCrowdStrip(crowd, s, tier, def);
    }
    return crowd;
}

void StadiumDressing::BuildCrowd(const CrowdColours& colours) {
    const CrowdSheetDef def{.columns = CROWD_COLUMNS, .rows = CROWD_ROWS, .colours = colours};
    const engine::TextureId sheet = CrowdSheet::Texture(def);
    for (int section = 0; section < CROWD_SECTIONS; ++section) {
        GameObject* go = Show("Crowd", Shared(CrowdSection(section, def)));
        auto* renderer = go->GetComponent<engine::MeshRenderer>();
        renderer->texture = sheet;
        // Without its picture (a headless run, or a driver that refused it) a strip would be a
        // blank board; the seats behind look better.
        renderer->SetEnabled(sheet.IsValid());
        auto* crowd = go->AddComponent<UVAnimation>();
        crowd->textureMatrix = {CROWD_COLUMNS, CROWD_ROWS};
        crowd->timeBetweenFrames = 0.12f;
        crowd->minStartDelay = 0.1f;
        crowd->maxStartDelay = 1.2f;
    }
}

void StadiumDressing::BuildFloodlights() {
    MeshData steel;
    MeshData lamps;
    for (float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        constexpr float RADIUS = 104;
        AddBox(steel, Around(degrees, RADIUS, 22), {1.4f, 44, 1.4f}, degrees, STEEL);
        Mat4 head = Mat4::TRS(Around(degrees, RADIUS - 0.8f, 46), Quat::Euler({-25, degrees, 0}),
                              {9, 5, 0.5f});
        steel.Append(UnitBox(), head, STEEL);
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 2; ++y) {
                Vec3 at{-3.3f + 2.2f * static_cast<float>(x), -1.1f + 2.2f * static_cast<float>(y),
                        -0.3f};
                Mat4 lamp = head * Mat4::Translate({at.x / 9, at.y / 5, at.z / 0.5f}) *
                            Mat4::Scale({1.8f / 9, 1.8f / 5, 0.2f / 0.5f});
                lamps.Append(UnitBox(), lamp, LAMP);
            }
        }
    }
    Glow(lamps);
    Show("FloodlightTowers", Shared(std::move(steel)));
    Show("FloodlightLamps", Shared(std::move(lamps)));
}
