/*
 * Keeps the money and fans labels in step with the user's club by comparing, on each Update, the
 * club's amounts with copies of those last shown. Fans and falling money go straight to the
 * labels, while a rise is handed to CountMoneyUp, which holds `rising` so that Update stays out of
 * its way until it ends. A shown copy is brought up to date only once its label has the amount, so
 * no change is lost. SetMoneyString also plays the short stack animation, guarded by its own flag,
 * `animating`.
 */
#include "game/match/InGameTopBarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

namespace {

constexpr const char* HIDE_GLYPH = "\u25B2";
constexpr const char* SHOW_GLYPH = "\u25BC";

// Scales a copy, so the club's own amount stays as it is. Money and fans share this form, which is
// why the dollar sign is left to the callers.
std::string BarForm(const BrevaneUtils::Boilerplates::Economy& amount) {
    Money copy;
    amount.DeepCopyTo(copy);
    copy.ConvertToHumanScale();
    return copy.GetFormattedStringLongFormForTopBar(InGameTopBarController::LONG_FORM_SIZE);
}

}  // namespace

void InGameTopBarController::Start() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    if (moneyTextField)
        moneyTextField->text = "$" + BarForm(user->money);
    if (fansTextField)
        fansTextField->text = BarForm(user->fanFollowers);
    // Without this the first Update would compare with amounts never set and could play a rise for
    // money the club already had.
    Remember(user->money, user->fanFollowers);
}

void InGameTopBarController::Remember(const Money& money, const Followers& fans) {
    money.DeepCopyTo(shownMoney);
    fans.DeepCopyTo(shownFans);
}

void InGameTopBarController::Update() {
    const Overseer* user = OverseerManager::UserOverseer();
    // During a rise the fans wait too; whatever changed meanwhile still differs from the shown
    // copies and is caught by the first Update after it.
    if (!user || rising)
        return;
    if (user->fanFollowers.InternalNumber() != shownFans.InternalNumber()) {
        SetFansString(BarForm(user->fanFollowers));
        user->fanFollowers.DeepCopyTo(shownFans);
    }
    const mpz_class& now = user->money.InternalNumber();
    if (now == shownMoney.InternalNumber())
        return;
    // With no note images there are no steps to count in, so a rise is then shown at once, as a
    // fall is.
    if (now > shownMoney.InternalNumber() && !MoneyAnimationImages.empty()) {
        // The goal is fixed here. Money earned during the count does not move it but starts a rise
        // of its own afterwards.
        user->money.DeepCopyTo(risingTo);
        rising = true;
        StartCoroutine(CountMoneyUp(engine::Ref<InGameTopBarController>(this)));
        return;
    }
    SetMoneyString(BarForm(user->money));
    user->money.DeepCopyTo(shownMoney);
}

void InGameTopBarController::SetMoneyString(const std::string& s) {
    if (!moneyTextField)
        return;
    // A text set while the stack is still falling changes the label without starting a second
    // animation over the first.
    if (!animating)
        AnimateMoneyImagesCache = StartCoroutine(AnimateMoney());
    moneyTextField->text = "$" + s;
}

void InGameTopBarController::SetFansString(const std::string& s) {
    if (fansTextField)
        fansTextField->text = s;
}

void InGameTopBarController::ToggleTopBarCanvas() {
    ToggleTopBarCanvas(!IsShowing());
}

void InGameTopBarController::ToggleTopBarCanvas(bool control) {
    if (topBarCanvas)
        topBarCanvas->SetActive(control);
    if (toggleGlyph)
        toggleGlyph->text = control ? HIDE_GLYPH : SHOW_GLYPH;
}

bool InGameTopBarController::IsShowing() const {
    return topBarCanvas && topBarCanvas->activeSelf();
}

void InGameTopBarController::AnimateMoneyTextField() {
    if (moneyTextField)
        Pulse(moneyTextField->transform(), PULSE_SECONDS);
}

// Grows the target and brings it back, each way taking `half` seconds. The delay keeps the second
// tween from pulling at the scale while the first still runs.
void InGameTopBarController::Pulse(engine::Transform* target, float half) {
    engine::Engine::Tweens().Scale(target, engine::Vec3::One() * PULSE_SCALE, half);
    engine::Engine::Tweens().Scale(target, engine::Vec3::One(), half).SetDelay(half);
}

engine::Routine InGameTopBarController::AnimateMoney() {
    animating = true;
    // With t at 0.2 the stack falls and fades in over 0.08 s and fades out by 0.16 s. The pulses
    // start at 0.14 s and are over at 0.20 s, and the stack is hidden at 0.28 s.
    const float t = ANIMATION_SECONDS;
    if (engine::CanvasGroup* stack = MoneyFallingStack.Get()) {
        stack->gameObject()->SetActive(true);
        auto* rect = stack->GetComponent<engine::RectTransform>();
        if (rect) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, FALL_FROM_Y});
            engine::Engine::Tweens().Value(rect, FALL_FROM_Y, FALL_TO_Y, 0.4f * t, [rect](float y) {
                rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
            });
        }
        engine::Engine::Tweens().Value(stack, 0, 1, 0.4f * t,
                                       [stack](float a) { stack->alpha = a; });
        engine::Engine::Tweens()
            .Value(stack, 1, 0, 0.4f * t, [stack](float a) { stack->alpha = a; })
            .SetDelay(0.4f * t);
    }
    co_await engine::WaitForSeconds(0.7f * t);
    for (engine::Transform* target :
         {MoneyBaseStack ? MoneyBaseStack->transform() : nullptr,
          MoneyFallingStack ? MoneyFallingStack->transform() : nullptr}) {
        if (target)
            Pulse(target, 0.15f * t);
    }
    co_await engine::WaitForSeconds(0.7f * t);
    if (MoneyFallingStack)
        MoneyFallingStack->gameObject()->SetActive(false);
    animating = false;
}

// Shows the first `count` notes and hides the rest, so 0 hides them all. An unset image is passed
// over but still takes up a step.
void InGameTopBarController::ShowNotes(size_t count) {
    for (size_t i = 0; i < MoneyAnimationImages.size(); ++i)
        if (MoneyAnimationImages[i])
            MoneyAnimationImages[i]->gameObject()->SetActive(i < count);
}

// The rise, one note a step with the label a share nearer the new amount, which it reaches
// with the last note; then the stack falls onto the pile with its pulses and the label pulses.
engine::Routine InGameTopBarController::CountMoneyUp(engine::Ref<InGameTopBarController> self) {
    const size_t steps = MoneyAnimationImages.size();
    const mpz_class from = shownMoney.InternalNumber();
    const mpz_class gap = risingTo.InternalNumber() - from;
    for (size_t step = 1; step <= steps; ++step) {
        ShowNotes(step);
        Money between;
        // Multiplies before dividing because whole-number division drops the fraction: from 100 to
        // 110 in 4 steps gives 102, 105, 107 and 110. Dividing first would add 2 a step and stop
        // at 108.
        between.AddToEconomy(from + gap * static_cast<unsigned long>(step) /
                                        static_cast<unsigned long>(steps));
        if (moneyTextField)
            moneyTextField->text = "$" + BarForm(between);
        co_await engine::WaitForSeconds(NOTE_STEP_SECONDS);
        if (!self)
            co_return;
    }
    // The last step has already waited 0.2 s of the 0.3 s, so only 0.1 s is left.
    co_await engine::WaitForSeconds(NOTES_HIDE_SECONDS - NOTE_STEP_SECONDS);
    ShowNotes(0);
    // Must come before `rising` is cleared, or the next Update would find the same rise and count
    // it again.
    risingTo.DeepCopyTo(shownMoney);
    if (MoneyFallingStack) {
        // AnimateMoney leaves the stack faded out, so it has to be made opaque again to be seen
        // here.
        MoneyFallingStack->alpha = 1;
        MoneyFallingStack->gameObject()->SetActive(true);
        Pulse(MoneyFallingStack->transform(), PULSE_SECONDS);
    }
    if (MoneyBaseStack)
        Pulse(MoneyBaseStack->transform(), PULSE_SECONDS);
    AnimateMoneyTextField();
    co_await engine::WaitForSeconds(STACK_HIDE_SECONDS);
    if (MoneyFallingStack)
        MoneyFallingStack->gameObject()->SetActive(false);
    rising = false;
}
