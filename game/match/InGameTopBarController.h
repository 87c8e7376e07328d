// The match's top bar: the club's money and fans, with a short falling-stack animation when the
// money changes.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"

#include <string>

// A singleton, so match code can reach the bar without a reference to it. The text and image
// references may be left unset; the methods check each before using it.
class InGameTopBarController
    : public BrevaneUtils::Boilerplates::Singleton<InGameTopBarController> {
  public:
    // Base unit of the animation's timing, not its whole length: two waits of 0.7 each make 1.4
    // times this, 0.28 seconds.
    static constexpr float ANIMATION_SECONDS = 0.2f;
    static constexpr float LONG_FORM_SIZE = 10;
    static constexpr float FALL_FROM_Y = -100;
    static constexpr float FALL_TO_Y = -16;
    static constexpr float PULSE_SCALE = 1.25f;

    engine::Ref<engine::Text> moneyTextField;
    engine::Ref<engine::Text> fansTextField;
    engine::Ref<engine::Image> MoneyBaseStack;
    engine::Ref<engine::CanvasGroup> MoneyFallingStack;

    void Start() override;
    void SetMoneyString(const std::string& s);
    void SetFansString(const std::string& s);
    bool Animating() const { return animating; }

  private:
    engine::Routine AnimateMoney();
    engine::RoutineHandle AnimateMoneyImagesCache;
    // True from the start of AnimateMoney to its last line; SetMoneyString reads it before
    // starting another run.
    bool animating = false;
};
