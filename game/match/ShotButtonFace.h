// The face of a direction button: its arrow, and whether it is live this ball and how risky.
// Live buttons carry a solid arrow and a word as well as their colour, so they read without it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ShotButtonFace : public engine::Component {
  public:
    engine::Ref<engine::Text> glyph;
    engine::Ref<engine::Text> word;
    std::string arrow;

    void ShowDead();
    void ShowLive(bool risky);
};
