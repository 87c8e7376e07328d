// The top bar's texts, its visibility and the money animation.
#include "game/ui/TopBarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

// Writes the user's money and fans into the top bar and drops a falling banknote stack alongside a
// money update. While the controller is enabled, an amounts event for the user's club runs through
// DisplayAmountsOf to the two setters, and events for other clubs are dropped. A setter without
// its text field does nothing, so a missing money field also means no animation.
// AnimateMoneyImagesCache holds the routine's handle and keeps a second animation from starting
// over a running one.
void TopBarController::SetMoneyString(const std::string& formattedString) {
    if (!moneyTextField)
        return;
    AnimateMoneyImages();
    moneyTextField->text.clear();
    moneyTextField->text = "$" + formattedString;
}

void TopBarController::SetFansString(const std::string& formattedString) {
    if (!fansTextField)
        return;
    fansTextField->text.clear();
    fansTextField->text = formattedString;
}

void TopBarController::DisplayAmountsOf(Overseer& club) {
    SetMoneyString(club.money.GetFormattedStringLongFormForTopBar(PLACE_VALUE_REDUCTION));
    SetFansString(club.fanFollowers.GetFormattedStringLongFormForTopBar(PLACE_VALUE_REDUCTION));
}

void TopBarController::OnEnable() {
    Singleton::OnEnable();
    Overseer::AmountsChanged.Add(this, [this](Overseer& club) { OnAmountsChanged(club); });
}

void TopBarController::OnDisable() {
    Overseer::AmountsChanged.Remove(this);
}

void TopBarController::OnAmountsChanged(Overseer& club) {
    if (&club == OverseerManager::UserOverseer())
        DisplayAmountsOf(club);
}

void TopBarController::ToggleTopBarCanvas() {
    if (topBarCanvas)
        ToggleTopBarCanvas(!topBarCanvas->activeSelf());
}

void TopBarController::ToggleTopBarCanvas(bool control) {
    if (topBarCanvas)
        topBarCanvas->SetActive(control);
}

bool TopBarController::IsMoneyAnimationRunning() const {
    // The handle is empty before the first run and after a completed one; asking the scheduler as
    // well covers a routine that ended before it could clear the handle.
    return AnimateMoneyImagesCache && engine::Engine::Routines().IsRunning(AnimateMoneyImagesCache);
}

void TopBarController::AnimateMoneyImages() {
    if (IsMoneyAnimationRunning())
        return;
    AnimateMoneyImagesCache = StartCoroutine(MoneyAnimation(MONEY_ANIMATION_SECONDS));
}

void TopBarController::AnimateMoneyTextField() {
    if (moneyTextField)
        Pulse(moneyTextField->transform(), PULSE_SCALE, TEXT_PULSE_SECONDS);
}

engine::Routine TopBarController::MoneyAnimation(float c) {
    engine::Ref<engine::CanvasGroup> stack = MoneyFallingStack;
    engine::TweenManager& tweens = engine::Engine::Tweens();
    if (stack) {
        engine::Transform* t = stack->transform();
        engine::Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x, FALL_FROM_Y, p.z});
        tweens.MoveLocalY(t, FALL_TO_Y, c * 0.4f);
        stack->alpha = 0;
        stack->gameObject()->SetActive(true);
        // The tweens outlive this block, so the callback holds its own reference and checks it on
        // each call in case the stack is gone.
        auto setAlpha = [stack](float a) {
            if (stack)
                stack->alpha = a;
        };
        tweens.Value(stack.Get(), 0, 1, c * 0.4f, setAlpha);
        // The delay chains the fades: with c = 0.2 the stack fades in from 0 to 0.08 s and out
        // from 0.08 to 0.16 s.
        tweens.Value(stack.Get(), 1, 0, c * 0.4f, setAlpha).SetDelay(c * 0.4f);
    }
    co_await engine::WaitForSeconds(c * 0.7f);
    if (MoneyBaseStack)
        Pulse(MoneyBaseStack->transform(), PULSE_SCALE, c * 0.15f);
    if (stack)
        Pulse(stack->transform(), PULSE_SCALE, c * 0.15f);
    // With c = 0.2 the pulses start at about 0.14 s and the stack is hidden at about 0.28 s.
    co_await engine::WaitForSeconds(c * 0.7f);
    if (stack)
        stack->gameObject()->SetActive(false);
    AnimateMoneyImagesCache = {};
}

// Grows for half seconds, then shrinks back to scale one for another half, so the whole pulse
// takes twice the value passed.
void TopBarController::Pulse(engine::Transform* target, float scale, float half) {
    engine::TweenManager& tweens = engine::Engine::Tweens();
    tweens.Scale(target, {scale, scale, scale}, half);
    tweens.Scale(target, engine::Vec3::One(), half).SetDelay(half);
}
