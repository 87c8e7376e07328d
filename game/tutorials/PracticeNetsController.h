// The way back from the practice session: on Continue it does the tutorial's end-of-match
// bookkeeping and goes back to the menu behind the curtain.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class TransitionPrototype;

class PracticeNetsController : public engine::Component {
  public:
    // How long the curtain stays shut before the menu loads.
    static constexpr float CURTAIN_SECONDS = 1.0f;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<TransitionPrototype> curtain;

    // The continue button's action (bound by the scene).
    void Continue();

  private:
    engine::Routine ReturnToMenu();
    bool leaving = false;
};
