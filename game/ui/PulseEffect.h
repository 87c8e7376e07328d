// A soft endless pulse of scale and transparency while the object is shown (notification
// flashes, glows behind call-to-action buttons).
#pragma once

#include "engine/core/Component.h"

class PulseEffect : public engine::Component {
  public:
    float toScale = 1.6f;
    float fromAlpha = 0.7f;
    float seconds = 0.7f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    int scaleTween = 0;
    int fadeTween = 0;
};
