/*
 * Shows the user's money and fans in the match's top bar. Start writes both from the roster;
 * afterwards callers push ready-made strings through the setters. A money change also starts a
 * coroutine that drops a stack image onto the base stack and pulses both, with one flag keeping a
 * second run from starting meanwhile.
 */
#include "game/match/InGameTopBarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

void InGameTopBarController::Start() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    if (moneyTextField)
        moneyTextField->text =
            "$" + user->money.GetFormattedStringLongFormForTopBar(LONG_FORM_SIZE);
    if (fansTextField)
        fansTextField->text =
            user->fanFollowers.GetFormattedStringLongFormForTopBar(LONG_FORM_SIZE);
}

void InGameTopBarController::SetMoneyString(const std::string& s) {
    if (!moneyTextField)
        return;
    // A change that arrives during the animation still updates the text below, but does not
    // restart the tweens.
    if (!animating)
        AnimateMoneyImagesCache = StartCoroutine(AnimateMoney());
    moneyTextField->text = "$" + s;
}

void InGameTopBarController::SetFansString(const std::string& s) {
    if (fansTextField)
        fansTextField->text = s;
}

engine::Routine InGameTopBarController::AnimateMoney() {
    animating = true;
    const float t = ANIMATION_SECONDS;
    if (engine::CanvasGroup* stack = MoneyFallingStack.Get()) {
        stack->gameObject()->SetActive(true);
        auto* rect = stack->GetComponent<engine::RectTransform>();
        if (rect) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, FALL_FROM_Y});
            // Only y is tweened; x is read back on each step, so the stack keeps its horizontal
            // place.
            engine::Engine::Tweens().Value(rect, FALL_FROM_Y, FALL_TO_Y, 0.4f * t, [rect](float y) {
                rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
            });
        }
        engine::Engine::Tweens().Value(stack, 0, 1, 0.4f * t,
                                       [stack](float a) { stack->alpha = a; });
        // The fade-out is delayed by the length of the fade-in: with t = 0.2 it runs from 0.08 to
        // 0.16 seconds.
        engine::Engine::Tweens()
            .Value(stack, 1, 0, 0.4f * t, [stack](float a) { stack->alpha = a; })
            .SetDelay(0.4f * t);
    }
    co_await engine::WaitForSeconds(0.7f * t);
    // An unset stack becomes a null entry and is skipped, so either image can be missing.
    for (engine::Transform* target :
         {MoneyBaseStack ? MoneyBaseStack->transform() : nullptr,
          MoneyFallingStack ? MoneyFallingStack->transform() : nullptr}) {
        if (!target)
            continue;
        engine::Engine::Tweens().Scale(target, engine::Vec3::One() * PULSE_SCALE, 0.15f * t);
        // The shrink waits for the growth to finish: 0.03 seconds up, then 0.03 back to full size.
        engine::Engine::Tweens().Scale(target, engine::Vec3::One(), 0.15f * t).SetDelay(0.15f * t);
    }
    co_await engine::WaitForSeconds(0.7f * t);
    if (MoneyFallingStack)
        MoneyFallingStack->gameObject()->SetActive(false);
    animating = false;
}
