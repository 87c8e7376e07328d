// The advertising boards' picture, painted in code once per design for the run: the club
// sponsor's board (its badge at both ends and its name between) and the match board (the two
// nations' flags and colours), stacked as two cells of one mipmapped texture.
#pragma once

#include "engine/render/RenderTypes.h"
#include "game/business/SponsorLogoArt.h"
#include "game/roster/RosterTypes.h"
#include "game/scenes/CrowdSheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Font;
}

struct BoardDesign {
    // None for a club without a sponsor: its boards carry no logo.
    std::optional<SponsorLogo> logo = std::nullopt;
    std::string sponsorName = {};
    Nationality home = Nationality::None;
    Nationality away = Nationality::None;
    CrowdColours colours;
};

// Straight-alpha RGBA rows, top first.
struct BoardPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    engine::Color At(int x, int y) const;
};

class BoardArt {
  public:
    // A board is 8 m by 1 m; each cell has its shape.
    static constexpr int CELL_WIDTH = 1024;
    static constexpr int CELL_HEIGHT = 128;
    static constexpr int CELLS = 2;
    // The first cell is the sponsor's (or, without one, the home nation's), the second the
    // match's.
    static constexpr int SPONSOR_CELL = 0;
    static constexpr int MATCH_CELL = 1;

    // The same design and font paint the same pixels. Without a font the boards carry their
    // badges and flags alone.
    static BoardPicture Paint(const BoardDesign& design, const engine::Font* font);
    // The picture as a mesh texture of the running application, painted once for the run per
    // design, in the UI's bold face; none without an application or in a headless run.
    static engine::TextureId Texture(const BoardDesign& design);
    static std::string Key(const BoardDesign& design);
    // The words a cell shows: the sponsor's name, the home nation's, or the match's.
    static std::string Words(const BoardDesign& design, int cell);
};
