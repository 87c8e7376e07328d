// The crowd's sprite sheet, painted in code at the match's start: each cell is one frame of
// several strips of seated spectators (two rows deep), in varied shirts and many in the two
// nations' colours, raising and lowering their arms, waving flags and scarves. The frames loop:
// every spectator's movement comes round once over the sheet's cells.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "game/ui/ArtCanvas.h"

#include <string>

// The two sides' colours, worn and waved by their supporters.
struct CrowdColours {
    engine::Color home = engine::Color::Hex(0x1E88E5);
    engine::Color away = engine::Color::Hex(0xE53935);
};

struct CrowdSheetDef {
    // Cells across and down; the frames run row by row. Fewer than one counts as one.
    int columns = 4;
    int rows = 2;
    CrowdColours colours;
};

class CrowdSheet {
  public:
    // Different crowds stacked in one cell, so neighbouring stands need not look alike.
    static constexpr int STRIPS = 4;
    // Spectators across a strip's front row.
    static constexpr int SEATS = 16;
    static constexpr int SEAT_PIXELS = 24;
    static constexpr int STRIP_PIXELS = 60;
    static constexpr int CELL_WIDTH = SEATS * SEAT_PIXELS;
    static constexpr int CELL_HEIGHT = STRIPS * STRIP_PIXELS;

    // The same definition paints the same pixels every time.
    static ArtCanvas Paint(const CrowdSheetDef& def);
    // The sheet as a mesh texture of the running application, painted once for the run per
    // definition; none without an application or in a headless run.
    static engine::TextureId Texture(const CrowdSheetDef& def);
    static std::string Key(const CrowdSheetDef& def);
};
