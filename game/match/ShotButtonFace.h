// The face of a direction button: its arrow, and whether it is live this ball and how risky.
// Live buttons carry a solid arrow and a word as well as their colour, so they read without it.
// Before the shot window a live button is faded and its cue bar fills as the ball comes; in the
// window it is lit and the bar drains; after it, the button is greyed while a press is late.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShotButtonFace : public engine::Component {
  public:
    // How much of a live button shows while a press of it does not count.
    static constexpr float FADED_ALPHA = 0.55f;

    engine::Ref<engine::Text> glyph;
    engine::Ref<engine::Text> word;
    // The cue's bar and its track.
    engine::Ref<engine::Image> cue;
    engine::Ref<engine::GameObject> cueTrack;
    std::string arrow;

    void ShowDead();
    // Live this ball, but the window is not open yet.
    void ShowComing(bool risky);
    void ShowLive(bool risky);
    // The window has closed.
    void ShowSpent(bool risky);
    // The cue's bar, `fill` of its length.
    void SetCue(float fill);

  private:
    void ShowWord(bool risky, float alpha);
    void ShowCue(bool shown);
};
