// Where the coach's card and the pointing hand go, so that neither covers what a line is about:
// the hand touches its target's edge from outside, and the card keeps clear of the hand, the
// line's controls and whatever else the screen asks to keep in view.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <vector>

class TutorialPlacement {
  public:
    // Between the hand and its target, so the fingertip reads as touching, not covering.
    static constexpr float HAND_GAP = 2;

    struct Hand {
        engine::Vec2 fingertip{};
        // Turned over to point down at the target from above.
        bool pointsDown = false;
        engine::Rect bounds{};
    };

    // The fingertip sits `sideways` from the target's centre on its lower edge, the hand below
    // it pointing up; where the hand would leave the screen there, it points down at the upper
    // edge. `fingertipX` is the fingertip's distance from the hand's left side.
    static Hand PlaceHand(engine::Rect target, float sideways, engine::Vec2 handSize,
                          float fingertipX, engine::Rect screen);

    // The card's centre: where it was authored when the card there covers nothing of
    // `keepClear`; otherwise, at the same x, the height on screen nearest to it where it covers
    // nothing; with no such height, the one where it covers the least.
    static engine::Vec2 PlaceCard(engine::Vec2 authoredCentre, engine::Vec2 cardSize,
                                  const std::vector<engine::Rect>& keepClear, engine::Rect screen);

    // The area two rectangles share; 0 when they only touch.
    static float Overlap(engine::Rect a, engine::Rect b);
};
