#include "game/match/ShotButtonFace.h"

#include "engine/core/GameObject.h"

namespace {

constexpr float COMING_ALPHA = 0.45f;

}  // namespace

void ShotButtonFace::ShowDead() {
    if (glyph) {
        glyph->text = arrow;
        glyph->bold = false;
        glyph->color = {0.35f, 0.4f, 0.5f, 0.8f};
    }
    if (word)
        word->text = "";
    ShowCue(false, 0);
}

void ShotButtonFace::ShowComing(bool risky, float fill) {
    ShowWord(risky, COMING_ALPHA);
    ShowCue(true, fill);
}

void ShotButtonFace::ShowLive(bool risky) {
    ShowWord(risky, 1);
    ShowCue(true, 1);
}

void ShotButtonFace::ShowWord(bool risky, float alpha) {
    if (glyph) {
        glyph->text = arrow;
        glyph->bold = true;
        glyph->color = {1, 1, 1, alpha};
    }
    if (word) {
        word->text = risky ? "RISK" : "SAFE";
        word->color.a = alpha;
    }
}

void ShotButtonFace::ShowCue(bool shown, float fill) {
    if (cueTrack)
        cueTrack->SetActive(shown);
    if (cue)
        cue->fillAmount = fill;
}
