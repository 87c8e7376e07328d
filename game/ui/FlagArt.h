// The eight nations' flags, painted in code: stripes, circles, stars and crosses that read as
// each nation. Each is painted once for the run, whichever screen asks first.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/roster/RosterTypes.h"
#include "game/ui/ArtCanvas.h"

class FlagArt : public engine::Component {
  public:
    // Flags are 3:2.
    static constexpr float ASPECT = 1.5f;
    static constexpr int PIXEL_HEIGHT = 160;
    static constexpr int PIXEL_WIDTH = 240;
    static constexpr float CORNER_RADIUS = 8;

    // None (or any value that is no nation) paints a plain slate field.
    static ArtCanvas Paint(Nationality nationality, int pixelHeight = PIXEL_HEIGHT);
    // The flag in the middle of a clear square, for square picture frames.
    static ArtCanvas PaintSquare(Nationality nationality, int pixelSize = PIXEL_WIDTH);
    // The colour of the flag's largest part, for where the picture cannot be shown.
    static engine::Color MainColour(Nationality nationality);

    // The nation's flag, painted once for the run.
    engine::Sprite Flag(Nationality nationality);
    engine::Sprite SquareFlag(Nationality nationality);
};
