// The face of a direction button: its arrow, and whether it is live this ball and how risky.
// Live buttons carry a solid arrow and a word as well as their colour, so they read without it.
// Before the shot window a live button is dimmed and its cue bar fills as the ball comes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShotButtonFace : public engine::Component {
  public:
    engine::Ref<engine::Text> glyph;
    engine::Ref<engine::Text> word;
    // The cue's bar and its track.
    engine::Ref<engine::Image> cue;
    engine::Ref<engine::GameObject> cueTrack;
    std::string arrow;

    void ShowDead();
    // Live this ball, but the window is not open yet: `fill` of the way there.
    void ShowComing(bool risky, float fill);
    void ShowLive(bool risky);

  private:
    void ShowWord(bool risky, float alpha);
    void ShowCue(bool shown, float fill);
};
