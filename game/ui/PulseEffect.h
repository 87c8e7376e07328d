// A soft pulse of scale and transparency while the object is shown (notification flashes, glows
// behind call-to-action buttons): endless, or a few pulses and then the rest look it starts from.
#pragma once

#include "engine/core/Component.h"

class PulseEffect : public engine::Component {
  public:
    float toScale = 1.6f;
    float fromAlpha = 0.7f;
    float seconds = 0.7f;
    // How many pulses before it rests; 0 pulses for as long as the object is shown. A screen
    // that rests draws nothing new, which an idle menu needs.
    int pulses = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rest();

    int scaleTween = 0;
    int fadeTween = 0;
};
