// The crowd's sprite sheet and the stand strips that show it: the same sheet every time, the
// cells asked for, a crowd that moves from cell to cell and wears the two sides' colours, and
// strips whose texture coordinates stay inside the sheet's first cell.
#include "tests/support/FreshEngineTest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/UVAnimation.h"
#include "game/scenes/CrowdSheet.h"
#include "game/scenes/StadiumDressing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using engine::Color;

// The two colours differ by at least 34 in every channel (136 against 170 in green), far beyond
// the tolerance of Count, so a shirt of one side is never counted for the other.
const CrowdColours SIDES{.home = Color::Hex(0xFF8800), .away = Color::Hex(0x00AA44)};

// Left out, the colours are the defaults of CrowdColours, which is enough for the tests that look
// only at sizes and texture coordinates.
CrowdSheetDef Def(int columns, int rows, CrowdColours colours = {}) {
    return {.columns = columns, .rows = rows, .colours = colours};
}

// The pixels of one cell, row by row.
std::vector<uint8_t> Cell(const ArtCanvas& sheet, int column, int row) {
    std::vector<uint8_t> out;
    for (int y = row * CrowdSheet::CELL_HEIGHT; y < (row + 1) * CrowdSheet::CELL_HEIGHT; ++y) {
        const auto first = (static_cast<size_t>(y) * static_cast<size_t>(sheet.Width()) +
                            static_cast<size_t>(column * CrowdSheet::CELL_WIDTH)) *
                           4;
        const auto begin = sheet.Pixels().begin() + static_cast<long>(first);
        out.insert(out.end(), begin, begin + CrowdSheet::CELL_WIDTH * 4);
    }
    return out;
}

// Opaque pixels of a colour, give or take a little.
int Count(const std::vector<uint8_t>& pixels, Color colour) {
    // The channel is scaled up to 0..255 rather than the byte down to 0..1, so the tolerance is in
    // byte steps.
    auto near = [](uint8_t value, float channel) {
        return std::abs(static_cast<float>(value) - channel * 255) < 4;
    };
    int count = 0;
    // Testing i + 3 keeps the alpha read inside the vector and makes an empty one count as zero.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Each match adds 1. Alpha must be exactly 255, so the blended edges of a figure do not
        // count.
        count += pixels[i + 3] == 255 && near(pixels[i], colour.r) &&
                 near(pixels[i + 1], colour.g) && near(pixels[i + 2], colour.b);
    }
    return count;
}

class CrowdSheetTest : public test_support::FreshEngineTest {};

TEST_F(CrowdSheetTest, TheSameDefinitionPaintsTheSamePixels) {
    const CrowdSheetDef def = Def(4, 2, SIDES);
    EXPECT_EQ(CrowdSheet::Paint(def).Pixels(), CrowdSheet::Paint(def).Pixels());
    CrowdSheetDef other = def;
    // Only the away colour changes, so a difference in the pixels or the key can come from nothing
    // else.
    other.colours.away = Color::Hex(0x2040C0);
    EXPECT_NE(CrowdSheet::Paint(def).Pixels(), CrowdSheet::Paint(other).Pixels());
    EXPECT_NE(CrowdSheet::Key(def), CrowdSheet::Key(other)) << "each pair of sides is painted";
}

TEST_F(CrowdSheetTest, HasTheCellsAskedFor) {
    struct Case {
        int columns, rows, cellsAcross, cellsDown;
    };
    // The last case asks for no rows and expects one, so a sheet has at least one cell down.
    for (Case c : {Case{4, 2, 4, 2}, Case{3, 3, 3, 3}, Case{1, 1, 1, 1}, Case{5, 0, 5, 1}}) {
        ArtCanvas sheet = CrowdSheet::Paint(Def(c.columns, c.rows));
        EXPECT_EQ(sheet.Width(), c.cellsAcross * CrowdSheet::CELL_WIDTH) << c.columns;
        EXPECT_EQ(sheet.Height(), c.cellsDown * CrowdSheet::CELL_HEIGHT) << c.rows;
    }
}

TEST_F(CrowdSheetTest, EveryCellIsAFullCrowdInItsOwnPoseWearingBothSides) {
    ArtCanvas sheet = CrowdSheet::Paint(Def(4, 2, SIDES));
    // Filled row by row, so cell 5 is row 1, column 1, and neighbours in the vector are successive
    // cells of the sheet.
    std::vector<std::vector<uint8_t>> cells;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            cells.push_back(Cell(sheet, column, row));
    }
    const int all = CrowdSheet::CELL_WIDTH * CrowdSheet::CELL_HEIGHT;
    for (size_t i = 0; i < cells.size(); ++i) {
        int opaque = 0;
        // Starting at 3 visits only the alpha bytes. The limit of 127 also takes in edges that are
        // at least half covered, unlike Count.
        for (size_t p = 3; p < cells[i].size(); p += 4)
            opaque += cells[i][p] > 127;
        // Multiplying before dividing matters here: 35 / 100 alone is 0 in integers.
        EXPECT_GT(opaque, all * 35 / 100) << "cell " << i << " is a crowd, not a few dots";
        EXPECT_LT(opaque, all * 80 / 100) << "cell " << i << " leaves the stand showing between";
        EXPECT_GT(Count(cells[i], SIDES.home), 400) << "cell " << i;
        EXPECT_GT(Count(cells[i], SIDES.away), 400) << "cell " << i;
        // The index wraps, so cell 7 is compared with cell 0 and the crowd also moves where the
        // flipbook starts again.
        EXPECT_NE(cells[i], cells[(i + 1) % cells.size()]) << "cell " << i << " moves on";
    }
}

TEST_F(CrowdSheetTest, AStandSectionIsOneStripPerTierInsideTheFirstCell) {
    // With 4 by 2 cells the first one spans 0 to 0.25 across and 0 to 0.5 down.
    const CrowdSheetDef def = Def(4, 2);
    engine::MeshData section = StadiumDressing::CrowdSection(0, def);
    EXPECT_EQ(section.Problem(), "");
    ASSERT_EQ(section.uvs.size(), section.positions.size());
    // A strip is made of quads of two triangles each, so an odd count would mean a broken one.
    EXPECT_EQ(section.TriangleCount() % 2, 0u);
    EXPECT_GE(section.TriangleCount(), 2u * 4) << "a strip for each tier at least";
    for (const engine::Vec2& uv : section.uvs) {
        EXPECT_GE(uv.x, 0);
        // The small margin allows for rounding in the float division.
        EXPECT_LE(uv.x, 1.0f / static_cast<float>(def.columns) + 1e-6f);
        EXPECT_GE(uv.y, 0);
        EXPECT_LE(uv.y, 1.0f / static_cast<float>(def.rows) + 1e-6f);
    }
}

TEST_F(CrowdSheetTest, EachStandSectionIsOneMeshWhoseFlipbookWalksTheSheetsCells) {
    StadiumDressing::Build({.colours = SIDES});
    int sections = 0;
    size_t strips = 0;
    for (UVAnimation* crowd : engine::Engine::FindObjectsOfType<UVAnimation>()) {
        ++sections;
        EXPECT_FLOAT_EQ(crowd->textureMatrix.x, StadiumDressing::CROWD_COLUMNS);
        EXPECT_FLOAT_EQ(crowd->textureMatrix.y, StadiumDressing::CROWD_ROWS);
        auto* renderer = crowd->GetComponent<engine::MeshRenderer>();
        // These stop the test before a null pointer is followed by the lines below.
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->mesh, nullptr);
        EXPECT_FALSE(renderer->enabled()) << "no running game, no picture: no blank strips";
        EXPECT_EQ(renderer->mesh->uvs.size(), renderer->mesh->positions.size());
        strips += renderer->mesh->TriangleCount() / 2;
    }
    // This also guards the loop: had no flipbook been found, its checks would have passed without
    // running.
    EXPECT_EQ(sections, StadiumDressing::CROWD_SECTIONS);
    // The total of all sections must be the first section's strips times the number of sections.
    EXPECT_EQ(strips, StadiumDressing::CrowdSection(0, Def(4, 2)).TriangleCount() / 2 *
                          StadiumDressing::CROWD_SECTIONS)
        << "every section as full as the first";
}

}  // namespace
