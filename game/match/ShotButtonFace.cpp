/*
 * Draws the states of a direction button. Each state combines the arrow and word, the visibility
 * of the cue track and the fill of the bar; parts that are not set are skipped.
 */
#include "game/match/ShotButtonFace.h"

#include "engine/core/GameObject.h"

void ShotButtonFace::ShowDead() {
    if (glyph) {
        glyph->text = arrow;
        glyph->bold = false;
        glyph->color = {0.35f, 0.4f, 0.5f, 0.8f};
    }
    if (word)
        word->text = "";
    // Only the track is hidden; the bar keeps its fill until the next SetCue.
    ShowCue(false);
}

void ShotButtonFace::ShowComing(bool risky) {
    ShowWord(risky, FADED_ALPHA);
    ShowCue(true);
    SetCue(0);
}

void ShotButtonFace::ShowLive(bool risky) {
    ShowWord(risky, 1);
    ShowCue(true);
    SetCue(1);
}

void ShotButtonFace::ShowSpent(bool risky) {
    ShowWord(risky, FADED_ALPHA);
    ShowCue(false);
    SetCue(0);
}

void ShotButtonFace::ShowWord(bool risky, float alpha) {
    if (glyph) {
        glyph->text = arrow;
        glyph->bold = true;
        glyph->color = {1, 1, 1, alpha};
    }
    if (word) {
        word->text = risky ? "RISK" : "SAFE";
        // Only the alpha changes, so the word keeps its own hue, while the arrow above is set to
        // white.
        word->color.a = alpha;
    }
}

void ShotButtonFace::ShowCue(bool shown) {
    if (cueTrack)
        cueTrack->SetActive(shown);
}

void ShotButtonFace::SetCue(float fill) {
    if (cue)
        cue->fillAmount = fill;
}
