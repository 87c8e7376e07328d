/*
 * Builds everything that stands still around the players, from sky and grass to stands and
 * floodlights, as meshes made in code. Build calls one step per part; a step gathers its shapes
 * into one or a few MeshData, and Show turns each into a scene object with a renderer. Positions
 * round the ground come from Around, with the middle at the origin and angles measured from +z
 * towards +x. Colours are baked into the vertices, and where a painted texture is valid they are
 * white so that the picture shows unchanged. Glow must run on a finished mesh, before that mesh is
 * moved into Show.
 */
#include "game/scenes/StadiumDressing.h"

#include "engine/camera/SceneRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/UVAnimation.h"
#include "game/scenes/GroundArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
constexpr Color CHALK = Color::Hex(0xF8F8F0);
constexpr Color ROPE = Color::Hex(0xF4F4F4);
constexpr Color CONCRETE = Color::Hex(0x8C93A0);
constexpr Color SEAT_A = Color::Hex(0x2F5FA8);
constexpr Color SEAT_B = Color::Hex(0x26508F);
constexpr Color ROOF = Color::Hex(0xE6E9EE);
constexpr Color STEEL = Color::Hex(0xB8BEC8);
constexpr Color LAMP = Color::Hex(0xFFF7DA);
constexpr Color SHADOW = Color{0, 0, 0, 0.38f};

// The tiers fill the ring from 80 to 80 + 4 * 4 = 96 metres, and each of the 48 segments covers
// 7.5 degrees. The crowd is placed from the same numbers, so it follows the seats when they
// change.
constexpr float STAND_INNER = 80;
constexpr int STAND_SEGMENTS = 48;
constexpr int TIERS = 4;
constexpr float TIER_DEPTH = 4;
constexpr float TIER_RISE = 2.2f;

// Built on first use and then kept, as every box in the dressing is a scaled copy of this one.
const MeshData& UnitBox() {
    static const MeshData box = engine::MeshFactory::Box({1, 1, 1});
    return box;
}

// Takes the mesh by value, so a caller that passes std::move hands over its arrays without copying
// them. The result is const because several renderers may hold it, as the shadows do.
std::shared_ptr<const MeshData> Shared(MeshData data) {
    return std::make_shared<const MeshData>(std::move(data));
}

GameObject* Show(const std::string& name, std::shared_ptr<const MeshData> mesh) {
    GameObject* go = GameObject::Create(name);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    // White leaves the colours baked into the vertices as they are.
    renderer->color = Color{1, 1, 1, 1};
    return go;
}

// A box turned `yaw` degrees about Y, so rings of them face the middle.
void AddBox(MeshData& into, Vec3 at, Vec3 size, float yaw, Color color) {
    Mat4 model = Mat4::TRS(at, Quat::Euler({0, yaw, 0}), size);
    into.Append(UnitBox(), model, color);
}

// Splits the quad along the line from corner 0 to corner 2 and keeps the caller's winding, so the
// corners must come in order round the edge. It adds no texture coordinates; a caller with a
// picture appends four, in the same corner order.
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
    // The last step repeats the first rim point, so triangle i can use i + 1 without wrapping.
    // With 20 segments that makes 22 points, the middle included, and 60 indices.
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

// The grass: the outfield reaches a little past the rope, the ground's square edge lies under
// the stands, and the mowing bands run across in strips of BAND metres from the left.
constexpr float GRASS_Y = 0.005f;
// The left end of the outfield, a negative x; its opposite is the grass radius and the right end.
constexpr float GRASS_EDGE_X = -(StadiumDressing::BOUNDARY_RADIUS + 6);
constexpr float GROUND_HALF = 150;
constexpr float BAND = 7;
constexpr int RIM_SEGMENTS = 96;
// Slack for rounding. GrassRim finds the band sides by adding BAND repeatedly while Outfield
// multiplies, so the same side can differ in its last digits.
constexpr float RIM_EPSILON = 1e-3f;

// The outfield's edge, turning the way the disc's fan does, with a corner wherever a band's
// side crosses it: the bands and the ring then share every point of it and leave no crack.
std::vector<Vec3> GrassRim() {
    const float radius = -GRASS_EDGE_X;
    std::vector<Vec3> rim;
    for (int i = 0; i < RIM_SEGMENTS; ++i) {
        float a = 2 * engine::PI * static_cast<float>(i) / RIM_SEGMENTS;
        float b = 2 * engine::PI * static_cast<float>(i + 1) / RIM_SEGMENTS;
        Vec3 p{std::sin(a) * radius, GRASS_Y, std::cos(a) * radius};
        Vec3 q{std::sin(b) * radius, GRASS_Y, std::cos(b) * radius};
        rim.push_back(p);
        std::vector<Vec3> crossings;
        for (float x = GRASS_EDGE_X + BAND; x < radius; x += BAND) {
            // The product is negative only when p and q lie on opposite sides of x. A corner
            // exactly on the line gives 0 and adds nothing, since that point is in the rim
            // already.
            if ((p.x - x) * (q.x - x) < 0) {
                float t = (x - p.x) / (q.x - p.x);
                crossings.push_back({x, GRASS_Y, p.z + (q.z - p.z) * t});
            }
        }
        // Crossings are gathered with x rising. Where the edge runs towards smaller x they are
        // turned round, otherwise the rim would double back on itself.
        if (q.x < p.x)
            std::reverse(crossings.begin(), crossings.end());
        // The chord's end q is left out because the next chord begins with it, and the last chord
        // ends at the first point.
        rim.insert(rim.end(), crossings.begin(), crossings.end());
    }
    return rim;
}

// Out from the middle through `p` to the square edge of the ground.
Vec3 ToGroundEdge(const Vec3& p) {
    // The larger coordinate is stretched to 150 and the other keeps its proportion: x 30, z 60
    // gives a scale of 2.5 and lands on x 75, z 150. The point must not be the middle, where the
    // divisor would be 0.
    float scale = GROUND_HALF / std::max(std::abs(p.x), std::abs(p.z));
    return {p.x * scale, GRASS_Y, p.z * scale};
}

// Turned to face up, whichever way the corners came.
void AddTriangle(MeshData& into, Vec3 a, Vec3 b, Vec3 c, Color color) {
    // This is the y part of the cross product of b - a and c - a. For a at the origin, b at z 1
    // and c at x 1 it is 1, so the order stays; with b and c exchanged it is -1 and they are
    // swapped back.
    const float up = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    if (up < 0)
        std::swap(b, c);
    const auto first = static_cast<uint32_t>(into.positions.size());
    for (const Vec3& v : {a, b, c}) {
        into.positions.push_back(v);
        into.normals.push_back(Vec3::Up());
        into.colors.push_back(color);
    }
    into.indices.insert(into.indices.end(), {first, first + 1, first + 2});
}

// A point from ToGroundEdge has x or z at 150 in size, give or take rounding; this tells which of
// the two. An exact corner counts as a side of x.
bool OnSideX(const Vec3& edgePoint) {
    return std::abs(edgePoint.x) > GROUND_HALF - RIM_EPSILON;
}

// The rim's points between x0 and x1 in the rim's order, starting after one outside, so that
// the two arcs of the band follow each other round its edge.
std::vector<Vec3> Slab(const std::vector<Vec3>& rim, float x0, float x1) {
    // Both ends are inclusive, so a point on the line between two bands goes to both of them and
    // their edges meet.
    auto inside = [&](const Vec3& p) { return p.x >= x0 - RIM_EPSILON && p.x <= x1 + RIM_EPSILON; };
    size_t start = 0;
    // Stops at the first inside point whose predecessor is outside. If there is none, start ends
    // as rim.size(), and the remainder below turns that into 0: a rim wholly inside comes back
    // whole, one wholly outside comes back empty.
    while (start < rim.size() &&
           (!inside(rim[start]) || inside(rim[(start + rim.size() - 1) % rim.size()])))
        ++start;
    std::vector<Vec3> piece;
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vec3& p = rim[(start + i) % rim.size()];
        if (inside(p))
            piece.push_back(p);
    }
    return piece;
}

// A convex piece of the rim, its points in the rim's order.
void AddFan(MeshData& into, const std::vector<Vec3>& piece, Color color) {
    // A piece of n points gives n - 2 triangles, all sharing its first point, which is right only
    // for a convex outline. Fewer than three points add nothing.
    for (size_t i = 1; i + 1 < piece.size(); ++i)
        AddTriangle(into, piece[0], piece[i], piece[i + 1], color);
}

// Angle 0 lies on +z and 90 on +x, so Around(90, 80, 0) is x 80, z 0. The same angle used as a
// box's yaw sets its width along the ring and its depth outwards.
Vec3 Around(float degrees, float radius, float y) {
    float a = degrees * engine::DEG2RAD;
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

float SegmentDegrees() {
    return 360.0f / STAND_SEGMENTS;
}

// The middle of a tier's depth, since boxes are placed by their centre: 82 for tier 0 and 94 for
// tier 3.
float TierRadius(int tier) {
    return STAND_INNER + (static_cast<float>(tier) + 0.5f) * TIER_DEPTH;
}

}  // namespace

// The steps share no state, so their order does not matter to the result. None looks for objects
// made earlier; a second call would add a second stadium.
void StadiumDressing::Build(const BoardDesign& design) {
    BuildSky();
    BuildOutfield();
    BuildPitch();
    BuildRope();
    BuildBoards(design);
    BuildStands();
    BuildCrowd(design.colours);
    BuildFloodlights();
}

void StadiumDressing::AddShadow(GameObject* figure, float radius) {
    // One disc serves all figures. Its radius is 0.5, so the scale of 2 * radius below gives the
    // radius asked for.
    static const auto disc = Shared(Disc(0.5f, 0, Color{1, 1, 1, 1}, 20));
    GameObject* shadow = GameObject::Create("Shadow", figure);
    // Just above the crease lines, whose tops are at 0.045, so a shadow is not hidden by the pitch
    // or its markings. As a child of the figure it moves along with it.
    shadow->transform()->SetLocalPosition({0, 0.055f, 0});
    shadow->transform()->SetLocalScale({2 * radius, 1, 2 * radius});
    auto* renderer = shadow->AddComponent<engine::MeshRenderer>();
    renderer->mesh = disc;
    renderer->color = SHADOW;
}

void StadiumDressing::BuildSky() {
    const engine::TextureId picture = GroundArt::Texture("Sky", GroundArt::PaintSky);
    // The dome needs to know whether the picture is valid before it is built, because that decides
    // the colours of its vertices.
    MeshData sky = SkyDome(picture.IsValid());
    Glow(sky);
    GameObject* go = Show("Sky", Shared(std::move(sky)));
    go->transform()->SetLocalScale({420, 420, 420});
    go->GetComponent<engine::MeshRenderer>()->texture = picture;
}

void StadiumDressing::BuildOutfield() {
    Show("Surround", Shared(Surround()));
    Show("Outfield", Shared(Outfield()));
}

MeshData StadiumDressing::Outfield() {
    const std::vector<Vec3> rim = GrassRim();
    MeshData field;
    // The last band may reach past the right edge. It needs no trimming, because Slab only picks
    // points that are on the rim.
    for (int band = 0; GRASS_EDGE_X + band * BAND < -GRASS_EDGE_X; ++band) {
        const float x0 = GRASS_EDGE_X + band * BAND;
        AddFan(field, Slab(rim, x0, x0 + BAND), band % 2 == 0 ? GRASS_STRIPE : GRASS);
    }
    return field;
}

MeshData StadiumDressing::Surround() {
    // The same rim as the outfield's, so the inner edge of the ring has exactly the points of the
    // grass and no gap opens between them.
    const std::vector<Vec3> rim = GrassRim();
    MeshData ring;
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vec3& p = rim[i];
        const Vec3& q = rim[(i + 1) % rim.size()];
        const Vec3 p2 = ToGroundEdge(p), q2 = ToGroundEdge(q);
        AddTriangle(ring, p, p2, q2, SURROUND);
        AddTriangle(ring, p, q2, q, SURROUND);
        // Between two sides of the square the ring takes in the corner.
        if (OnSideX(p2) != OnSideX(q2)) {
            // The corner takes x from the point on a side of x and z from the other. With p2 at x
            // 145, z 150 and q2 at x 150, z 140 it is x 150, z 150.
            Vec3 corner = OnSideX(p2) ? Vec3{p2.x, GRASS_Y, q2.z} : Vec3{q2.x, GRASS_Y, p2.z};
            AddTriangle(ring, p2, corner, q2, SURROUND);
        }
    }
    return ring;
}

void StadiumDressing::BuildPitch() {
    const engine::TextureId picture = GroundArt::Texture("Pitch", GroundArt::PaintPitch);
    GameObject* go = Show("Pitch", Shared(Pitch(picture.IsValid())));
    go->GetComponent<engine::MeshRenderer>()->texture = picture;
}

void StadiumDressing::BuildRope() {
    constexpr int PIECES = 120;
    MeshData rope;
    // Each piece is 5 percent longer than its share of the circle, so the straight boxes overlap
    // at the joints.
    float length = 2 * engine::PI * BOUNDARY_RADIUS / PIECES * 1.05f;
    for (int i = 0; i < PIECES; ++i) {
        float degrees = 360.0f * static_cast<float>(i) / PIECES;
        AddBox(rope, Around(degrees, BOUNDARY_RADIUS, 0.1f), {length, 0.16f, 0.16f}, degrees, ROPE);
    }
    Show("BoundaryRope", Shared(std::move(rope)));
}

namespace {

constexpr float BOARD_WIDTH = 8;
constexpr float BOARD_HEIGHT = 1;
constexpr float BOARD_GAP = 0.6f;

// A board's stretch of the picture, a texel inside its cell so that neighbours never bleed in.
// `along` runs to the left of one who looks out from the middle, so the picture runs against it.
void AddBoardFace(MeshData& into, Vec3 start, Vec3 along, int cell, Color colour) {
    constexpr float WIDE = BoardArt::CELL_WIDTH;
    constexpr float HIGH = BoardArt::CELL_HEIGHT * BoardArt::CELLS;
    // The cells are stacked in one column, so u spans the whole width less a texel at either end,
    // while v picks the cell's own rows.
    const float u0 = 1 / WIDE, u1 = 1 - 1 / WIDE;
    const float v0 = (static_cast<float>(cell * BoardArt::CELL_HEIGHT) + 1) / HIGH;
    const float v1 = (static_cast<float>((cell + 1) * BoardArt::CELL_HEIGHT) - 1) / HIGH;
    const Vec3 up{0, BOARD_HEIGHT, 0};
    const Vec3 end = start + along * BOARD_WIDTH;
    AddQuad(into, {start, start + up, end + up, end}, Vec3::Up(), colour);
    // In the order of AddQuad's corners. The lower edge takes v1, as v grows downwards in the
    // picture.
    into.uvs.insert(into.uvs.end(), {{u1, v1}, {u1, v0}, {u0, v0}, {u0, v1}});
}

// Without its picture a board shows its main colour.
Color BoardColour(const BoardDesign& design, int cell, bool pictured) {
    if (pictured)
        return Color{1, 1, 1, 1};
    // A sponsor's board without a logo falls through to the last line and gets the home colour.
    if (cell == BoardArt::SPONSOR_CELL && design.logo)
        return design.logo->base;
    return cell == BoardArt::MATCH_CELL ? design.colours.away : design.colours.home;
}

}  // namespace

MeshData StadiumDressing::Boards(const BoardDesign& design, bool pictured) {
    constexpr float RADIUS = BOUNDARY_RADIUS + 2.5f;
    // An even count, so the sponsor's and the match's boards alternate all the way round.
    const int boards =
        static_cast<int>(2 * engine::PI * RADIUS / (BOARD_WIDTH + BOARD_GAP)) / 2 * 2;
    MeshData face;
    for (int b = 0; b < boards; ++b) {
        const float degrees = 360.0f * static_cast<float>(b) / static_cast<float>(boards);
        const float a = degrees * engine::DEG2RAD;
        const Vec3 along{std::cos(a), 0, -std::sin(a)};
        // Half a width back along the ring from the board's middle, so the board is centred on its
        // angle.
        const Vec3 start = Around(degrees, RADIUS, 0.15f) - along * (BOARD_WIDTH / 2);
        const int cell = b % 2 == 0 ? BoardArt::SPONSOR_CELL : BoardArt::MATCH_CELL;
        AddBoardFace(face, start, along, cell, BoardColour(design, cell, pictured));
    }
    return face;
}

void StadiumDressing::BuildBoards(const BoardDesign& design) {
    constexpr float RADIUS = BOUNDARY_RADIUS + 2.5f;
    const engine::TextureId picture = BoardArt::Texture(design);
    MeshData face = Boards(design, picture.IsValid());
    // AddQuad makes four points per board, so this is the number of boards in Boards, and each
    // back gets the same angle as its face. It has to be read before the face is moved away.
    const int boards = static_cast<int>(face.positions.size() / 4);
    MeshData backs;
    for (int b = 0; b < boards; ++b) {
        const float degrees = 360.0f * static_cast<float>(b) / static_cast<float>(boards);
        const float a = degrees * engine::DEG2RAD;
        // The back's centre is 0.08 behind the face and it is 0.12 thick, so its front lies 0.02
        // behind the picture and does not flicker through it. The extra 0.1 in size leaves a rim
        // of 0.05 all round.
        AddBox(backs,
               Around(degrees, RADIUS, 0.15f) + Vec3{0, BOARD_HEIGHT / 2, 0} +
                   Vec3{std::sin(a), 0, std::cos(a)} * 0.08f,
               {BOARD_WIDTH + 0.1f, BOARD_HEIGHT + 0.1f, 0.12f}, degrees, CONCRETE);
    }
    Glow(face);
    Show("BoardBacks", Shared(std::move(backs)));
    GameObject* go = Show("AdvertisingBoards", Shared(std::move(face)));
    go->GetComponent<engine::MeshRenderer>()->texture = picture;
}

void StadiumDressing::BuildStands() {
    MeshData stands;
    const float step = SegmentDegrees();
    for (int s = 0; s < STAND_SEGMENTS; ++s) {
        float degrees = step * static_cast<float>(s);
        for (int tier = 0; tier < TIERS; ++tier) {
            float radius = TierRadius(tier);
            float width = 2 * engine::PI * radius / STAND_SEGMENTS * 1.02f;
            // Each tier is a solid box from the ground up, 2.2 high at the front and 8.8 at the
            // back, so no gap shows beneath the higher seats. The 1.02 in the widths closes the
            // joints between segments.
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
        // The roof's middle is at 91 and it is 11 deep, reaching from 85.5 to 96.5. Its underside,
        // at 14, rests on top of the back wall.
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
    // The radius of -1 gives a unit step towards the middle; adding 1.5 upwards tilts the normal
    // to about 56 degrees above level.
    return (Around(degrees, -1, 0) + Vec3{0, 1.5f, 0}).Normalized();
}

// The stretch of the sheet's first cell one strip shows: whole seats, picked and sometimes
// mirrored per strip so that neighbours differ.
struct Window {
    float u0, u1, v0, v1;
};

// Different bits of the hash choose the first seat, the strip and the mirroring. A chord of 10.58,
// as in the front tier, asks for 12 seats; the clamp keeps the count within what the sheet has.
Window CrowdWindow(unsigned h, float chord, const CrowdSheetDef& def) {
    const int seats =
        std::clamp(static_cast<int>(std::lround(chord / SEAT_WIDTH)), 1, CrowdSheet::SEATS);
    // The remainder is at most SEATS - seats, so the window never runs past the last seat of the
    // cell.
    const int first = static_cast<int>(h % static_cast<unsigned>(CrowdSheet::SEATS - seats + 1));
    const float width = static_cast<float>(std::max(1, def.columns) * CrowdSheet::CELL_WIDTH);
    const float height = static_cast<float>(std::max(1, def.rows) * CrowdSheet::CELL_HEIGHT);
    const int strip = static_cast<int>((h >> 8) % CrowdSheet::STRIPS);
    Window w{static_cast<float>(first * CrowdSheet::SEAT_PIXELS) / width,
             static_cast<float>((first + seats) * CrowdSheet::SEAT_PIXELS) / width,
             static_cast<float>(strip * CrowdSheet::STRIP_PIXELS) / height,
             static_cast<float>((strip + 1) * CrowdSheet::STRIP_PIXELS) / height};
    // Exchanging the two u values mirrors the strip without touching its points.
    if ((h >> 12) % 2)
        std::swap(w.u0, w.u1);
    return w;
}

void AddCrowdStrip(MeshData& into, int segment, int tier, const CrowdSheetDef& def) {
    const float step = SegmentDegrees();
    // The strip is centred on its segment's angle, like the boxes of the stand. It starts from the
    // larger angle, and the corners below and their texture coordinates depend on that order.
    const float from = step * (static_cast<float>(segment) + 0.5f);
    const float to = step * (static_cast<float>(segment) - 0.5f);
    const float radius = STAND_INNER + static_cast<float>(tier) * TIER_DEPTH + CROWD_SET_BACK;
    // The top of the tier's box, so the spectators' strip stands on it: from 2.2 to 4.4 in the
    // front tier.
    const float seat = static_cast<float>(tier + 1) * TIER_RISE;
    const Vec3 corners[4] = {Around(from, radius, seat), Around(to, radius, seat),
                             Around(to, radius + CROWD_LEAN, seat + TIER_RISE),
                             Around(from, radius + CROWD_LEAN, seat + TIER_RISE)};
    const float chord = (corners[1] - corners[0]).Length();
    // The number under the hash differs for every segment and tier, from 0 to 191 before the 77 is
    // added, so each strip draws its own window.
    const Window w = CrowdWindow(
        engine::Random::Hash(static_cast<unsigned>(segment * TIERS + tier) + 77), chord, def);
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
    // CROWD_SECTIONS has to divide 48 without remainder, otherwise the segments left over would
    // have no crowd.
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
        // Must agree with the columns and rows the sheet was painted with, as the strips'
        // coordinates cover a part of its first cell only.
        crowd->textureMatrix = {CROWD_COLUMNS, CROWD_ROWS};
        crowd->timeBetweenFrames = 0.12f;
        // Each section has its own animation and a range of delays, so the sections need not
        // change frame together.
        crowd->minStartDelay = 0.1f;
        crowd->maxStartDelay = 1.2f;
    }
}

namespace {

constexpr Vec3 LAMP_HEAD{9, 4.5f, 0.5f};

// The lamp panel on the face of a head that looks at the pitch (the box's -z side).
void AddLampPanel(MeshData& into, const Mat4& head, Color colour) {
    MeshData panel;
    // In the units of the box before scaling, whose face is at -0.5. The further 0.1, times the
    // head's depth of 0.5, puts the panel 0.05 in front of the steel.
    panel.positions = {
        {0.5f, -0.5f, -0.6f}, {-0.5f, -0.5f, -0.6f}, {-0.5f, 0.5f, -0.6f}, {0.5f, 0.5f, -0.6f}};
    panel.normals.assign(4, {0, 0, -1});
    panel.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    panel.indices = {0, 1, 2, 0, 2, 3};
    into.Append(panel, head, colour);
}

}  // namespace

void StadiumDressing::BuildFloodlights() {
    const engine::TextureId picture = GroundArt::Texture("Lamps", GroundArt::PaintLamps);
    MeshData steel;
    MeshData lamps;
    for (float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        constexpr float RADIUS = 104;
        AddBox(steel, Around(degrees, RADIUS, 22), {1.4f, 44, 1.4f}, degrees, STEEL);
        // The same matrix places the steel head and its lamp panel, so they tilt together. The
        // head sits 0.8 nearer the middle than its tower.
        Mat4 head = Mat4::TRS(Around(degrees, RADIUS - 0.8f, 46), Quat::Euler({-25, degrees, 0}),
                              LAMP_HEAD);
        steel.Append(UnitBox(), head, STEEL);
        AddLampPanel(lamps, head, picture.IsValid() ? Color{1, 1, 1, 1} : LAMP);
    }
    Glow(lamps);
    Show("FloodlightTowers", Shared(std::move(steel)));
    GameObject* go = Show("FloodlightLamps", Shared(std::move(lamps)));
    go->GetComponent<engine::MeshRenderer>()->texture = picture;
}

MeshData StadiumDressing::SkyDome(bool pictured) {
    constexpr int AROUND = 32;
    constexpr int DOWN = 12;
    MeshData dome;
    for (int ring = 0; ring <= DOWN; ++ring) {
        // v is 0 straight overhead and 1 at SKY_LOWEST, so the rows of the picture run down the
        // sky.
        const float v = static_cast<float>(ring) / DOWN;
        const float elevation = 90 - v * (90 - GroundArt::SKY_LOWEST);
        const float e = elevation * engine::DEG2RAD;
        // Step 32 repeats the direction of step 0 but with u at 1, so the picture closes at the
        // seam instead of running backwards across one strip.
        for (int step = 0; step <= AROUND; ++step) {
            const float u = static_cast<float>(step) / AROUND;
            const float a = 2 * engine::PI * u;
            dome.positions.push_back(
                {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)});
            dome.uvs.push_back({u, v});
            dome.colors.push_back(pictured ? Color{1, 1, 1, 1} : GroundArt::SkyAt(elevation));
        }
    }
    // Only fills the array to the right length; BuildSky replaces these normals through Glow.
    dome.normals.assign(dome.positions.size(), Vec3::Up());
    // Seen from inside.
    for (uint32_t ring = 0; ring < DOWN; ++ring) {
        for (uint32_t step = 0; step < AROUND; ++step) {
            // Each ring has 33 points, so b is the point directly below a.
            const uint32_t a = ring * (AROUND + 1) + step, b = a + AROUND + 1;
            dome.indices.insert(dome.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    return dome;
}

MeshData StadiumDressing::Pitch(bool pictured) {
    constexpr float HALF_WIDE = GroundArt::PITCH_WIDTH / 2;
    constexpr float HALF_LONG = GroundArt::PITCH_LENGTH / 2;
    MeshData pitch;
    // The order makes the quad face up, which AddQuad does not check. At 0.03 it lies clear of the
    // grass at 0.005.
    const Vec3 corners[4] = {{-HALF_WIDE, 0.03f, HALF_LONG},
                             {HALF_WIDE, 0.03f, HALF_LONG},
                             {HALF_WIDE, 0.03f, -HALF_LONG},
                             {-HALF_WIDE, 0.03f, -HALF_LONG}};
    AddQuad(pitch, corners, Vec3::Up(), pictured ? Color{1, 1, 1, 1} : PITCH_SOIL);
    for (const Vec3& c : corners)
        pitch.uvs.push_back(GroundArt::PitchUv(c.x, c.z));
    // The creases are shapes of their own, so their edges stay sharp however near the camera
    // is; they take the picture's white band.
    const size_t lines = pitch.positions.size();
    for (float z : {-8.8f, 8.8f})
        AddBox(pitch, {0, 0.04f, z}, {3.6f, 0.01f, 0.06f}, 0, CHALK);
    for (float z : {-10.0f, 10.0f})
        AddBox(pitch, {0, 0.04f, z}, {2.64f, 0.01f, 0.06f}, 0, CHALK);
    // These join the lines at 8.8 and 10: centred on 9.4 and 1.2 long, they span exactly that
    // stretch, and 1.32 is half the 2.64 of the line at 10.
    for (float x : {-1.32f, 1.32f})
        for (float z : {-9.4f, 9.4f})
            AddBox(pitch, {x, 0.04f, z}, {0.06f, 0.01f, 1.2f}, 0, CHALK);
    std::fill(pitch.uvs.begin() + static_cast<long>(lines), pitch.uvs.end(), GroundArt::WhiteUv());
    return pitch;
}
