/*
 * Writes a button's two texts; each method sets every property the other one does, so they can
 * follow each other in any order.
 */
#include "game/match/ShotButtonFace.h"

void ShotButtonFace::ShowDead() {
    if (glyph) {
        glyph->text = arrow;
        glyph->bold = false;
        glyph->color = {0.35f, 0.4f, 0.5f, 0.8f};
    }
    if (word)
        word->text = "";
}

void ShotButtonFace::ShowLive(bool risky) {
    if (glyph) {
        glyph->text = arrow;
        glyph->bold = true;
        glyph->color = {1, 1, 1, 1};
    }
    if (word)
        word->text = risky ? "RISK" : "SAFE";
}
