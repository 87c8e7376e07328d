// Fades a panel in whenever it is shown: its own transparency group, or another one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class FadeMeIn : public engine::Component {
  public:
    static constexpr float FADE_SECONDS = 0.15f;

    bool Self = true;
    engine::Ref<engine::CanvasGroup> ObjectToFadeIn;
    engine::Ref<engine::CanvasGroup> CG;

    void OnEnable() override;
};
