// The menu's top bar: the user's money and fans, always on show. Every money update drops a
// banknote onto the money icon.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"

#include <string>
#include <vector>

class Overseer;

class TopBarController : public BrevaneUtils::Boilerplates::Singleton<TopBarController> {
  public:
    static constexpr float MONEY_ANIMATION_SECONDS = 0.2f;
    // The falling stack drops from above the icon onto its top; the UI's y grows downward.
    static constexpr float FALL_FROM_Y = -100;
    static constexpr float FALL_TO_Y = -16;
    static constexpr float PULSE_SCALE = 1.25f;
    static constexpr float TEXT_PULSE_SECONDS = 0.15f;
    // The place-value names on the bar are this much smaller than the number.
    static constexpr float PLACE_VALUE_REDUCTION = 10;

    engine::Ref<engine::Text> moneyTextField;
    engine::Ref<engine::Text> fansTextField;
    engine::Color IncrementColor{0.01f, 1, 0.01f, 1};
    engine::Color DecrementColor{1, 0.01f, 0.01f, 1};
    engine::Ref<engine::GameObject> UpArrow;
    std::vector<engine::Ref<engine::Image>> MoneyAnimationImages;
    engine::Ref<engine::Image> MoneyBaseStack;
    engine::Ref<engine::CanvasGroup> MoneyFallingStack;
    engine::RoutineHandle AnimateMoneyImagesCache;
    // The bar that ToggleTopBarCanvas shows and hides (this controller stays enabled).
    engine::Ref<engine::GameObject> topBarCanvas;

    // Shows "$" + the amount, already formatted for the bar, and plays the money animation.
    void SetMoneyString(const std::string& formattedString);
    // Shows the amount as given, with no prefix and no animation.
    void SetFansString(const std::string& formattedString);
    // The club's money and fans in the bar's long form.
    void DisplayAmountsOf(Overseer& club);
    void ToggleTopBarCanvas();
    void ToggleTopBarCanvas(bool control);
    // Starts the money animation unless one is running; calls made meanwhile are ignored.
    void AnimateMoneyImages();
    void AnimateMoneyTextField();

    bool IsMoneyAnimationRunning() const;

    // While enabled, every change of the user's money or fans shows at once.
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnAmountsChanged(Overseer& club);
    engine::Routine MoneyAnimation(float completeInSeconds);
    static void Pulse(engine::Transform* target, float scale, float half);
};
