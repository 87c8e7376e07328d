// The scorecard's pictures, drawn with the game's own widgets: the worm (runs against the
// target, over by over), the Manhattan (runs of each over, a red mark for each wicket) and the
// wagon wheel (where each scoring stroke went, coloured by its runs).
#pragma once

#include "engine/core/Math.h"
#include "game/season/Scorecard.h"
#include "game/ui/Theme.h"

#include <vector>

namespace engine {
class GameObject;
}

class ScorecardPictures {
  public:
    // The labels' size at a scale of 1.
    static constexpr float LABEL_SIZE = Theme::TYPE_CAPTION + 1;

    // Each draws into `area`, a widget of `size`, replacing what it held; `scale` grows the
    // labels and lines for a small window.
    static void Worm(engine::GameObject& area, engine::Vec2 size, const Scorecard& card,
                     float scale = 1);
    static void Manhattan(engine::GameObject& area, engine::Vec2 size, const Scorecard& card,
                          float scale = 1);
    static void WagonWheel(engine::GameObject& area, engine::Vec2 size, const Scorecard& card,
                           float scale = 1);

    // The total at the start of the innings, then at the end of each over (and at its last ball).
    static std::vector<int> WormPoints(const Scorecard& card);
    // A stroke's direction as an angle in degrees on the wheel: 0 is straight back past the
    // bowler (up the picture), positive round to the off side (right).
    static float StrokeAngle(int direction);
    // How far out a stroke of these runs reaches, as a share of the boundary's distance.
    static float StrokeReach(int runs);
};
