/*
 * Works out positions from rectangles alone and keeps no state. PlaceHand tries below the target
 * and turns the hand over if it would pass the screen's bottom. PlaceCard scans heights, scoring
 * each with Covered, which adds up Overlap for every rectangle to avoid.
 */
#include "game/tutorials/TutorialPlacement.h"

#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Vec2;

namespace {

// Fine enough that the card settles right against what it avoids.
constexpr float CARD_STEP = 2;

Rect CardAt(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

float Covered(Vec2 centre, Vec2 size, const std::vector<Rect>& keepClear) {
    float covered = 0;
    // Areas shared by two rectangles count twice, so this is a score rather than a true area.
    for (const Rect& r : keepClear)
        covered += TutorialPlacement::Overlap(CardAt(centre, size), r);
    return covered;
}

}  // namespace

float TutorialPlacement::Overlap(Rect a, Rect b) {
    const float w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const float h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    // Both sides are tested because two negative gaps would multiply into a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

TutorialPlacement::Hand TutorialPlacement::PlaceHand(Rect target, float sideways, Vec2 handSize,
                                                     float fingertipX, Rect screen) {
    const float x = target.Center().x + sideways;
    Hand hand{.fingertip = {x, target.Bottom() + HAND_GAP}};
    hand.bounds = {x - fingertipX, hand.fingertip.y, handSize.x, handSize.y};
    if (hand.bounds.Bottom() <= screen.Bottom())
        return hand;
    // Turned about the fingertip, the hand hangs above it, mirrored.
    hand.pointsDown = true;
    hand.fingertip = {x, target.y - HAND_GAP};
    // Mirroring swaps the fingertip's side: with width 30 and fingertipX 10, the left edge is x -
    // 20 instead of x - 10.
    hand.bounds = {x - (handSize.x - fingertipX), hand.fingertip.y - handSize.y, handSize.x,
                   handSize.y};
    return hand;
}

Vec2 TutorialPlacement::PlaceCard(Vec2 authoredCentre, Vec2 cardSize,
                                  const std::vector<Rect>& keepClear, Rect screen) {
    if (Covered(authoredCentre, cardSize, keepClear) <= 0)
        return authoredCentre;
    Vec2 best = authoredCentre;
    float bestCovered = Covered(authoredCentre, cardSize, keepClear);
    float bestDistance = 0;
    const float top = screen.y + cardSize.y / 2;
    const float bottom = screen.Bottom() - cardSize.y / 2;
    for (float y = top; y <= bottom; y += CARD_STEP) {
        const Vec2 centre{authoredCentre.x, y};
        const float covered = Covered(centre, cardSize, keepClear);
        const float distance = std::fabs(y - authoredCentre.y);
        // On a tie the nearer height wins: from 300, a clear 260 gives way to a clear 330.
        if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
            best = centre;
            bestCovered = covered;
            bestDistance = distance;
        }
    }
    return best;
}
