// The advertising boards' picture and the faces that show it: the same design paints the same
// pixels, the sponsor's board wears its colours and its name, a club without a sponsor still gets
// boards (no logo, no blank), and the boards round the ground take turns between the two cells.
#include "tests/engine/text/FontFixture.h"
#include "tests/support/FreshEngineTest.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/BoardArt.h"
#include "game/scenes/StadiumDressing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using engine::Color;

// Tests the boards in two stages: BoardArt::Paint turns a design into one picture of stacked
// cells, and StadiumDressing::Boards makes the faces whose texture coordinates pick a cell. The
// painting tests count pixels near a known colour instead of comparing with a stored image, so the
// layout may change as long as the shares hold. The face tests read the mesh data directly.
// Sponsored and Unsponsored differ only in logo and name, so differences between their results
// come from the sponsor.
const SponsorLogo LOGO{.emblem = LogoEmblem::Bolt,
                       .base = Color::Hex(0x6A1B9A),
                       .mark = Color::Hex(0xFFEB3B),
                       .accent = Color::Hex(0x00E5FF)};
// These two and the three logo colours lie much further apart than Near allows, so a pixel can
// count for only one of them. Keep that when changing any of them.
const CrowdColours SIDES{.home = Color::Hex(0xFF8800), .away = Color::Hex(0x00AA44)};

BoardDesign Sponsored() {
    return {.logo = LOGO,
            .sponsorName = "Voltline Energy",
            .home = Nationality::India,
            .away = Nationality::Australia,
            .colours = SIDES};
}

BoardDesign Unsponsored() {
    BoardDesign design = Sponsored();
    design.logo.reset();
    design.sponsorName.clear();
    return design;
}

// A difference below 0.02 is at most 5 steps of 255 in each channel. Alpha is left out, because
// Look counts opaque pixels separately.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
           std::abs(a.b - b.b) < 0.02f;
}

// Pixels of one cell near a colour, and how many colours the cell has at all.
struct CellLook {
    int matching = 0;
    int opaque = 0;
    size_t colours = 0;
};

CellLook Look(const BoardPicture& picture, int cell, Color colour) {
    CellLook look;
    std::set<uint32_t> seen;
    // Cells lie one above the other over the full width, so cell 1 begins at row CELL_HEIGHT and
    // ends just before row 2 * CELL_HEIGHT.
    for (int y = cell * BoardArt::CELL_HEIGHT; y < (cell + 1) * BoardArt::CELL_HEIGHT; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color c = picture.At(x, y);
            look.matching += Near(c, colour);
            look.opaque += c.a > 0.99f;
            // Packs the colour into one number, 8 bits a channel with red on top, so pure red
            // becomes 0xFF0000. The set then counts distinct colours; channels must stay within 0
            // to 1 or they would run into each other.
            seen.insert(static_cast<uint32_t>(c.r * 255) << 16 |
                        static_cast<uint32_t>(c.g * 255) << 8 | static_cast<uint32_t>(c.b * 255));
        }
    }
    look.colours = seen.size();
    return look;
}

// The picture is one cell wide, so this is the whole area that Look visits, and the thresholds
// below are written as shares of it.
constexpr int CELL_PIXELS = BoardArt::CELL_WIDTH * BoardArt::CELL_HEIGHT;

class BoardArtTest : public engine::test::FontFixture {};

TEST_F(BoardArtTest, TheSameDesignPaintsTheSamePixels) {
    const BoardPicture first = BoardArt::Paint(Sponsored(), bold.get());
    EXPECT_EQ(first.width, BoardArt::CELL_WIDTH);
    EXPECT_EQ(first.height, BoardArt::CELL_HEIGHT * BoardArt::CELLS);
    EXPECT_EQ(first.pixels, BoardArt::Paint(Sponsored(), bold.get()).pixels);
    BoardDesign other = Sponsored();
    other.sponsorName = "Tidewave Cola";
    EXPECT_NE(first.pixels, BoardArt::Paint(other, bold.get()).pixels) << "the name is painted";
    EXPECT_NE(BoardArt::Key(Sponsored()), BoardArt::Key(other));
    // The key has to change with the sponsor as well as with the name alone, just as the painted
    // pixels do.
    EXPECT_NE(BoardArt::Key(Sponsored()), BoardArt::Key(Unsponsored()));
}

TEST_F(BoardArtTest, TheSponsorsBoardWearsItsColoursAndItsName) {
    const BoardPicture picture = BoardArt::Paint(Sponsored(), bold.get());
    const CellLook base = Look(picture, BoardArt::SPONSOR_CELL, LOGO.base);
    EXPECT_EQ(base.opaque, CELL_PIXELS) << "a board is solid all over";
    EXPECT_GT(base.matching, CELL_PIXELS / 3) << "the board is the sponsor's colour";
    EXPECT_GT(Look(picture, BoardArt::SPONSOR_CELL, LOGO.accent).matching, CELL_PIXELS / 20);
    const int letters = Look(picture, BoardArt::SPONSOR_CELL, LOGO.mark).matching;
    // Without a font no letters are painted, so the mark-coloured pixels that remain belong to the
    // badges.
    const int badgesOnly =
        Look(BoardArt::Paint(Sponsored(), nullptr), BoardArt::SPONSOR_CELL, LOGO.mark).matching;
    EXPECT_GT(letters, CELL_PIXELS / 25) << "the name is written large";
    EXPECT_GT(badgesOnly, 0) << "without letters the badges still carry the emblem";
    EXPECT_EQ(BoardArt::Words(Sponsored(), BoardArt::SPONSOR_CELL), "VOLTLINE ENERGY");
}

TEST_F(BoardArtTest, AClubWithoutASponsorGetsBoardsWithoutALogo) {
    // The casts give both entries the same type, which a braced list in a range-for needs;
    // bold.get() and a bare nullptr would not agree. The null entry repeats the checks without
    // lettering.
    for (const engine::Font* font : {static_cast<const engine::Font*>(bold.get()),
                                     static_cast<const engine::Font*>(nullptr)}) {
        const BoardPicture picture = BoardArt::Paint(Unsponsored(), font);
        // Four values are stored per pixel. This is an ASSERT because Look reads the buffer by
        // position and must not run on one of the wrong size.
        ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * picture.height * 4);
        for (int cell : {BoardArt::SPONSOR_CELL, BoardArt::MATCH_CELL}) {
            const CellLook look = Look(picture, cell, SIDES.home);
            EXPECT_EQ(look.opaque, CELL_PIXELS) << "cell " << cell;
            EXPECT_GT(look.matching, CELL_PIXELS / 5) << "cell " << cell << " wears the home side";
            EXPECT_GT(look.colours, 20u) << "cell " << cell << " is not blank";
        }
        // The sponsor's base colour must be gone entirely, so even one matching pixel fails.
        EXPECT_EQ(Look(picture, BoardArt::SPONSOR_CELL, LOGO.base).matching, 0);
    }
    // With no sponsor name, the sponsor's cell falls back to the home nation's name.
    EXPECT_EQ(BoardArt::Words(Unsponsored(), BoardArt::SPONSOR_CELL), "INDIA");
}

TEST_F(BoardArtTest, TheMatchBoardCarriesBothSidesAndNamesThem) {
    const BoardPicture picture = BoardArt::Paint(Sponsored(), bold.get());
    EXPECT_GT(Look(picture, BoardArt::MATCH_CELL, SIDES.home).matching, CELL_PIXELS / 5);
    EXPECT_GT(Look(picture, BoardArt::MATCH_CELL, SIDES.away).matching, CELL_PIXELS / 5);
    EXPECT_EQ(BoardArt::Words(Sponsored(), BoardArt::MATCH_CELL), "INDIA v AUSTRALIA");
    BoardDesign unknown = Sponsored();
    // A side without a nation is still given a word, so the board never reads "INDIA v" with
    // nothing after it.
    unknown.away = Nationality::None;
    EXPECT_EQ(BoardArt::Words(unknown, BoardArt::MATCH_CELL), "INDIA v VISITORS");
}

class BoardFacesTest : public test_support::FreshEngineTest {};

TEST_F(BoardFacesTest, BoardsTakeTurnsBetweenTheCellsAllRound) {
    const engine::MeshData faces = StadiumDressing::Boards(Unsponsored(), true);
    EXPECT_EQ(faces.Problem(), "");
    ASSERT_EQ(faces.uvs.size(), faces.positions.size());
    // Each board is a separate face of four vertices, so board b owns vertices b * 4 to b * 4 + 3.
    const size_t boards = faces.positions.size() / 4;
    EXPECT_GE(boards, 40u) << "boards all round the rope";
    // With an odd count, say 41, boards 40 and 0 would both show the sponsor's cell side by side
    // where the ring closes.
    EXPECT_EQ(boards % 2, 0u) << "the turns meet where the ring closes";
    const float half = 1.0f / BoardArt::CELLS;
    for (size_t b = 0; b < boards; ++b) {
        const int cell = b % 2 == 0 ? BoardArt::SPONSOR_CELL : BoardArt::MATCH_CELL;
        for (size_t v = b * 4; v < b * 4 + 4; ++v) {
            // The bounds are strict: a coordinate right on the line between cells could let
            // texture filtering blend in the neighbouring cell.
            EXPECT_GT(faces.uvs[v].y, static_cast<float>(cell) * half) << "board " << b;
            EXPECT_LT(faces.uvs[v].y, static_cast<float>(cell + 1) * half) << "board " << b;
            // White vertex colours leave the picture's own colours unchanged; the main colours go
            // into the vertices only when there is no picture.
            EXPECT_EQ(faces.colors[v], (Color{1, 1, 1, 1}));
        }
    }
}

TEST_F(BoardFacesTest, WithoutThePictureEachBoardShowsItsMainColour) {
    const engine::MeshData sponsored = StadiumDressing::Boards(Sponsored(), false);
    EXPECT_EQ(sponsored.colors[0], LOGO.base);
    // Vertex 4 is the first of the second board, which is the match board, and its main colour is
    // the away side's.
    EXPECT_EQ(sponsored.colors[4], SIDES.away);
    const engine::MeshData plain = StadiumDressing::Boards(Unsponsored(), false);
    EXPECT_EQ(plain.colors[0], SIDES.home);
}

TEST_F(BoardFacesTest, AGroundWithoutASponsorStillBuildsItsBoards) {
    StadiumDressing::Build(Unsponsored());
    engine::MeshRenderer* boards = nullptr;
    for (engine::MeshRenderer* r : engine::Engine::FindObjectsOfType<engine::MeshRenderer>()) {
        if (r->gameObject()->name() == "AdvertisingBoards")
            boards = r;
    }
    ASSERT_NE(boards, nullptr);
    // Checked with ASSERT, since the next line reads through the pointer.
    ASSERT_NE(boards->mesh, nullptr);
    EXPECT_GT(boards->mesh->TriangleCount(), 0u);
    EXPECT_FALSE(boards->texture.IsValid()) << "nothing is painted without a running game";
}

}  // namespace
