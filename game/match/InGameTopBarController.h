// The match's top bar: the club's money and fans, which it follows by itself, a toggle that hides
// and shows it, and two money animations: a short falling stack when a text is set, and a rise
// that counts the amount up note by note before the stack falls and the label pulses.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/Singleton.h"

#include <string>
#include <vector>

class InGameTopBarController
    : public BrevaneUtils::Boilerplates::Singleton<InGameTopBarController> {
  public:
    static constexpr float ANIMATION_SECONDS = 0.2f;
    static constexpr float LONG_FORM_SIZE = 10;
    static constexpr float FALL_FROM_Y = -100;
    static constexpr float FALL_TO_Y = -16;
    static constexpr float PULSE_SCALE = 1.25f;
    static constexpr float PULSE_SECONDS = 0.15f;
    // The rise: one note more every step, all hidden a while after the last.
    static constexpr float NOTE_STEP_SECONDS = 0.2f;
    static constexpr float NOTES_HIDE_SECONDS = 0.3f;
    static constexpr float STACK_HIDE_SECONDS = 0.3f;

    engine::Ref<engine::Text> moneyTextField;
    engine::Ref<engine::Text> fansTextField;
    engine::Ref<engine::Image> MoneyBaseStack;
    engine::Ref<engine::CanvasGroup> MoneyFallingStack;
    std::vector<engine::Ref<engine::Image>> MoneyAnimationImages;
    // The bar that the toggle shows and hides; this controller stays enabled beside it.
    engine::Ref<engine::GameObject> topBarCanvas;
    // The toggle's glyph, which says what a press will do.
    engine::Ref<engine::Text> toggleGlyph;

    void Start() override;
    // Follows the club: a rise in money counts up, any other change is shown at once.
    void Update() override;
    void SetMoneyString(const std::string& s);
    void SetFansString(const std::string& s);
    void ToggleTopBarCanvas();
    void ToggleTopBarCanvas(bool control);
    bool IsShowing() const;
    // Pulses the money label up and back.
    void AnimateMoneyTextField();
    bool Animating() const { return animating || rising; }

  private:
    engine::Routine AnimateMoney();
    engine::Routine CountMoneyUp(engine::Ref<InGameTopBarController> self);
    void Remember(const BrevaneUtils::Boilerplates::Money& money,
                  const BrevaneUtils::Boilerplates::Followers& fans);
    void ShowNotes(size_t count);
    void Pulse(engine::Transform* target, float half);
    engine::RoutineHandle AnimateMoneyImagesCache;
    bool animating = false;
    bool rising = false;
    BrevaneUtils::Boilerplates::Money shownMoney;
    BrevaneUtils::Boilerplates::Money risingTo;
    BrevaneUtils::Boilerplates::Followers shownFans;
};
