// The two popup boxes, their buttons, their timings and the answers.
#include "game/ui/PopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsHelper.h"
#include "game/ui/UIAnimationManager.h"
#include "game/ui/UIParticleFXManager.h"

#include <memory>
#include <sstream>

namespace {

// An empty reference is skipped here and in the helpers below, so a layout may leave out a button
// or label without breaking the popup.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button)
        button->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (button)
        button->SetInteractable(value);
}

// How a caller is named in the log: a component by its object's name.
std::string NameOf(engine::Object* object) {
    // The caller may be null, or may be gone by the time the answer is logged; the log line then
    // just carries no name.
    if (!object)
        return "";
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        return component->gameObject()->name();
    }
    return object->name();
}

// Stream formatting keeps the number short: 0.15f gives "0.15", where std::to_string would give
// "0.150000".
std::string SecondsText(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

void PopupController::OnEnable() {
    Singleton::OnEnable();
    using BrevaneUtils::System::SaveSystem::SaveSystem;
    // The listener is registered under this object, which is the key OnDisable removes it by. With
    // no save system at this moment nothing is registered until the next enable.
    if (SaveSystem* saves = SaveSystem::Instance())
        saves->saveFailed.Add(this, [this](const std::string&) { ShowSaveFailure(); });
}

void PopupController::OnDisable() {
    using BrevaneUtils::System::SaveSystem::SaveSystem;
    if (SaveSystem* saves = SaveSystem::Instance())
        saves->saveFailed.Remove(this);
}

void PopupController::ShowSaveFailure() {
    DisplayDialogMessage(
        "Your progress could not be saved.\nCheck that the disk has room and "
        "can be written to; the game keeps running and tries again at the "
        "next save.",
        false, "Not saved!");
}

void PopupController::DisplayDialogMessage(const std::string& content, bool showIAP,
                                           const std::string& headerMessage, float delayToAnimate,
                                           bool ShowWatchAdsButton,
                                           bool setShowMoneyFlyingAnimation,
                                           bool ShowNoAdAvailableCloseDialogBoxButton) {
    // Blocker and box are activated here whatever the delay, unlike the confirmation box, which
    // leaves activation to ShowBlockingPanel and BoxIn.
    SetShown(blockingPanel, true);
    SetShown(dialogCanvas, true);
    ShowBlockingPanel(delayToAnimate);
    BoxIn(dialogCanvas.Get(), delayToAnimate);
    SetText(dialogMessage, content);
    SetText(DisplayDBHeaderMessageText, headerMessage);
    ShowDialogButtons(showIAP, ShowWatchAdsButton, ShowNoAdAvailableCloseDialogBoxButton);
    // Read later by CloseDialogRoutine. It is written for every message, so a money animation
    // asked for by an earlier box does not carry over to this one.
    ShowMoneyFlyingAnimation = setShowMoneyFlyingAnimation;
}

void PopupController::ShowDialogButtons(bool showIAP, bool ShowWatchAdsButton, bool noAdClose) {
    // The no-ad case overrides the other two flags: its own close button replaces all four other
    // buttons.
    if (noAdClose) {
        SetShown(iAPButton, false);
        SetShown(GeneralCloseDialogBoxButton, false);
        SetShown(WatchAdsDialogBoxButton, false);
        SetShown(WatchAdsCloseDialogBoxButton, false);
        SetShown(NoAdAvailableCloseDialogBoxButton, true);
        return;
    }
    SetShown(iAPButton, showIAP);
    // The general close button shows exactly when the watch-ad close button does not. With both
    // flags false the general one closes the box; with showIAP or ShowWatchAdsButton true the
    // other one does, beside the offer it declines.
    SetShown(GeneralCloseDialogBoxButton, !showIAP && !ShowWatchAdsButton);
    SetShown(WatchAdsDialogBoxButton, ShowWatchAdsButton);
    SetShown(WatchAdsCloseDialogBoxButton, showIAP || ShowWatchAdsButton);
}

void PopupController::DisplayConfirmationDialogBox(
    const std::string& content, engine::Object* caller, const std::string& headerMessage,
    const std::optional<engine::Sprite>& spriteToShow, const std::string& positiveResponseMessage,
    const std::string& negativeResponseMessage, float delayToAnimate) {
    // Kept for the two answer events, which pass it to their listeners, and for the log line of a
    // negative answer.
    callerObject = caller;
    // A question shown directly has no asker to call back, so whatever an earlier Ask left is
    // dropped here. Ask fills this in again once this method has returned.
    pending = {};
    ShowBlockingPanel(delayToAnimate);
    BoxIn(confirmationCanvas.Get(), delayToAnimate);
    SetText(confirmationMessage, content);
    SetText(ConfirmationDBHeaderMessageText, headerMessage);
    PlaceConfirmationPicture(spriteToShow);
    SetText(positiveResponseMessageText, positiveResponseMessage);
    SetText(negativeResponseMessageText, negativeResponseMessage);
}

void PopupController::PlaceConfirmationPicture(const std::optional<engine::Sprite>& spriteToShow) {
    engine::RectTransform* message =
        confirmationMessage ? confirmationMessage->GetComponent<engine::RectTransform>() : nullptr;
    // Without a picture the image is hidden as well as the text moved back, because the same box
    // may have shown a picture for the previous question.
    if (!spriteToShow) {
        if (ImageToShow)
            ImageToShow->gameObject()->SetActive(false);
        if (message)
            message->SetAnchoredPosition(DefaultMessagePosition);
        return;
    }
    if (message)
        message->SetAnchoredPosition(MessagePositionWhenImageIsOn);
    if (ImageToShow) {
        ImageToShow->gameObject()->SetActive(true);
        ImageToShow->sprite = *spriteToShow;
    }
}

void PopupController::Ask(engine::Component& asker, const PopupQuestion& question,
                          std::function<void()> onYes, std::function<void()> onNo) {
    // Must come before pending is set: showing the box clears pending, so the other order would
    // lose the callbacks.
    DisplayConfirmationDialogBox(question.content, &asker, question.header, question.picture,
                                 question.yes, question.no, question.delay);
    // The counter is raised before it is stored, so the first question gets number 1 and 0 is left
    // to mean that no question is pending.
    pending = {&asker, std::move(onYes), std::move(onNo), ++questionsAsked};
}

// A disabled asker keeps its question, as a listener that comes back would hear it again.
void PopupController::Deliver(const PendingQuestion& question, bool positive) {
    // A question shown without Ask has no asker and ends here. Its box is not closed by this
    // method, so that is left to the listeners of the answer events.
    engine::Component* asker = question.asker.Get();
    if (!asker || !asker->isActiveAndEnabled())
        return;
    // Forgotten before the callback runs, so another answer cannot deliver it again. If a listener
    // of the answer event has asked question 2 while question 1 is being delivered, the numbers
    // differ and question 2 stays pending.
    if (pending.number == question.number)
        pending = {};
    // Closed before the callback, so that a callback may ask a follow-up question: its opening
    // then comes after this close instead of being undone by it.
    ToggleOffConfirmationCanvas();
    // An empty function counts as false, so an asker that gave no onNo simply gets the box closed.
    // The callback belongs to the routine's own copy of the question and survives a new Ask made
    // from inside it.
    if (const std::function<void()>& then = positive ? question.onYes : question.onNo)
        then();
}

void PopupController::ToggleOffConfirmationCanvas() {
    HideBlockingPanel();
    BoxOut(confirmationCanvas.Get());
}

void PopupController::ToggleOffDisplayDialog() {
    StartCoroutine(CloseDialogRoutine());
    if (WatchAdsDialogBoxButton)
        WatchAdsDialogBoxButton->onClick.RemoveAllListeners();
}

engine::Routine PopupController::CloseDialogRoutine() {
    // The flag decides which close button is locked and animated, and whether money flies up from
    // that button's centre.
    if (ShowMoneyFlyingAnimation) {
        ShowMoneyFlyingAnimation = false;
        // Locked for the wait below, so a second press cannot start a second close.
        SetInteractable(WatchAdsCloseDialogBoxButton, false);
        PressFeedback(WatchAdsCloseDialogBoxButton);
        UIParticleFXManager* particles = UIParticleFXManager::Instance();
        if (particles && WatchAdsCloseDialogBoxButton) {
            auto* rect = WatchAdsCloseDialogBoxButton->GetComponent<engine::RectTransform>();
            if (rect)
                particles->FlyMoneyStackUp(rect->WorldCenter(), gameObject());
        }
    } else {
        SetInteractable(GeneralCloseDialogBoxButton, false);
        PressFeedback(GeneralCloseDialogBoxButton);
    }
    co_await engine::WaitForSeconds(ANSWER_DELAY);
    HideBlockingPanel();
    BoxOut(dialogCanvas.Get());
    // Both buttons are unlocked, whichever branch locked one, because later message boxes use the
    // same buttons.
    SetInteractable(GeneralCloseDialogBoxButton, true);
    SetInteractable(WatchAdsCloseDialogBoxButton, true);
}

void PopupController::PositiveResponse() {
    // A repeated press restarts the wait instead of answering twice: presses at 0 and 0.1 s give a
    // single answer at about 0.25 s.
    if (PositiveResponseProcessorCache)
        StopCoroutine(PositiveResponseProcessorCache);
    PositiveResponseProcessorCache = StartCoroutine(AnswerRoutine(true));
}

void PopupController::NegativeResponse() {
    if (NegativeResponseProcessorCache)
        StopCoroutine(NegativeResponseProcessorCache);
    NegativeResponseProcessorCache = StartCoroutine(AnswerRoutine(false));
}

// Waits out the press feedback, raises the shared answer event for every listener, then hands the
// answer to the asker of the pending question. The question is copied, not moved out, because
// Deliver leaves it pending when the asker is disabled.
engine::Routine PopupController::AnswerRoutine(bool positive) {
    if (!positive) {
        engine::Log::Debug("TRY TO CLOSE" + NameOf(callerObject.Get()) + " " +
                           SecondsText(ANSWER_DELAY));
    }
    PressFeedback(positive ? PositiveReponseButton : NegativeReponseButton);
    co_await engine::WaitForSeconds(ANSWER_DELAY);
    // Taken first: a listener may show the next question.
    const PendingQuestion question = pending;
    const auto& answer = positive ? dialogPositiveResponse : dialogNegativeResponse;
    if (!answer.Empty())
        answer.Invoke(callerObject.Get());
    Deliver(question, positive);
}

void PopupController::SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(
    const BrevaneUtils::Boilerplates::Money& OfflineEarnings) {
    PayOnClose(WatchAdsCloseDialogBoxButton, OfflineEarnings);
}

void PopupController::SetUpNoAdAvailableCloseDialogBoxButtonForOfflineEarning(
    const BrevaneUtils::Boilerplates::Money& OfflineEarnings) {
    PayOnClose(NoAdAvailableCloseDialogBoxButton, OfflineEarnings);
}

// The amount is copied now, so what the button pays is what the message showed.
void PopupController::PayOnClose(const engine::Ref<engine::Button>& button,
                                 const BrevaneUtils::Boilerplates::Money& OfflineEarnings) {
    if (!button)
        return;
    // Shared ownership lets every copy of the listener use the same amount, which lives as long as
    // the listener does.
    auto amount = std::make_shared<BrevaneUtils::Boilerplates::Money>();
    OfflineEarnings.DeepCopyTo(*amount);
    engine::Ref<PopupController> self(this);
    // Cleared first, so setting up an offer twice leaves one payment on the button, not two.
    button->onClick.RemoveAllListeners();
    // Registered under this object so that DisarmOfflineEarning can find it; the reference to self
    // tells at press time whether the popup still exists.
    button->onClick.AddListener(this, [self, amount] {
        if (!self)
            return;
        self->GiveOfflineEarning(*amount);
    });
}

void PopupController::DisarmOfflineEarning() {
    // Only listeners registered under this object are removed, so others on these buttons keep
    // working.
    for (const auto* button : {&WatchAdsCloseDialogBoxButton, &NoAdAvailableCloseDialogBoxButton}) {
        if (*button)
            (*button)->onClick.RemoveListener(this);
    }
}

void PopupController::SetUpWatchAdsButtonForDoubleReward(
    const BrevaneUtils::Boilerplates::Money& OfflineEarnings) {
    if (WatchAdsDialogBoxButton) {
        auto amount = std::make_shared<BrevaneUtils::Boilerplates::Money>();
        OfflineEarnings.DeepCopyTo(*amount);
        engine::Ref<PopupController> self(this);
        WatchAdsDialogBoxButton->onClick.RemoveAllListeners();
        WatchAdsDialogBoxButton->onClick.AddListener(this, [self, amount] {
            if (self)
                self->ShowDoubleRewardAd(amount);
        });
    }
    // Reported when the offer is made, even if nobody presses the button; PayDoubleReward reports
    // the successful end.
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->RegisterRewardedAd_WelcomeBack_DoubleMoney_Info(AnalyticsHelper::INITIATED);
}

void PopupController::ShowDoubleRewardAd(
    const std::shared_ptr<BrevaneUtils::Boilerplates::Money>& amount) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    // Reset for each ad, so the flag only tells of a payment made after this point.
    // GiveOfflineEarning sets it.
    paidWhileAdRuns = false;
    engine::Ref<PopupController> self(this);
    // The ad service gets a plain pointer to the amount. The callback's shared copy keeps that
    // amount alive until the outcome is known.
    ads->ShowRewardedAd(AdRewards::DoubleMoney, amount.get(), nullptr,
                        [self, amount](AdOutcome outcome) {
                            // An ad that was not watched to its reward pays nothing here and
                            // leaves the close buttons' payment as it was.
                            if (outcome != AdOutcome::Watched)
                                return;
                            if (!self) {
                                engine::Log::Warning(
                                    "The welcome-back dialog is gone; the "
                                    "double money is not paid");
                                return;
                            }
                            self->PayDoubleReward(*amount);
                        });
}

// Two times the welcome-back earnings in all: both halves now, through the welcome-back
// payment. When the first half was collected while the ad ran (a pause does that), a newer
// welcome-back offer may be open by now: the second half then goes straight to the club, and
// that offer keeps its own amount and buttons.
void PopupController::PayDoubleReward(BrevaneUtils::Boilerplates::Money& reward) {
    // Checked before any message is shown, so the player is not told of money that has no club to
    // go to.
    Overseer* user = OverseerManager::UserOverseer();
    if (!user) {
        engine::Log::Warning("The welcome-back dialog is gone; the double money is not paid");
        return;
    }
    // Doubled in a copy, because the branch below still needs the single amount. For earnings of
    // 500, paid is 1000: if the first 500 was collected during the ad, another 500 is added;
    // otherwise 1000 is paid at once.
    BrevaneUtils::Boilerplates::Money paid;
    reward.DeepCopyTo(paid);
    paid.MultiplyEconomy(static_cast<uint32_t>(2));
    paid.ConvertToHumanScale();
    // What the offer added in all, whichever way its first half was paid.
    const std::string message =
        "You earned 2X:\n\n $<size=+10>" + paid.GetFormattedStringLongForm(0) + "!";
    if (paidWhileAdRuns) {
        user->AddToOverseerMoney(reward);
        user->money.ConvertToHumanScale();
        // This branch bypasses GiveOfflineEarning and so does not raise offlineEarningPaid, which
        // would make the holder of a newer offer forget it. It asks for the save itself.
        if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
            saves->RequestSave();
        // A box already open keeps its text and buttons; the money has been added either way.
        if (!IsDialogShowing())
            DisplayDialogMessage(message, false, DOUBLE_MONEY_HEADER, 0, false, true, false);
    } else {
        DisplayDialogMessage(message, false, DOUBLE_MONEY_HEADER, 0, false, true, false);
        GiveOfflineEarning(paid);
    }
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->RegisterRewardedAd_WelcomeBack_DoubleMoney_Info(AnalyticsHelper::SUCCESSFUL);
}

// Paying the earnings, by whichever way, disarms both close buttons: they also close later
// message boxes, which must not pay again.
void PopupController::GiveOfflineEarning(const BrevaneUtils::Boilerplates::Money& OfflineEarnings) {
    DisarmOfflineEarning();
    AdsManager* ads = AdsManager::Instance();
    // Tells PayDoubleReward that the first half is already paid, so that the running ad adds only
    // the second.
    if (ads && ads->IsRewardPending() && ads->adRewards == AdRewards::DoubleMoney)
        paidWhileAdRuns = true;
    Overseer* user = OverseerManager::UserOverseer();
    // Returning before the event means that whoever holds the earnings is not told to forget them.
    if (!user) {
        engine::Log::Warning("No club to pay the offline earnings to");
        return;
    }
    // The club tells the top bar, as every change of its amounts does.
    user->AddToOverseerMoney(OfflineEarnings);
    user->money.ConvertToHumanScale();
    // Paid once: an auto-collect on pause and a later close button must not pay it again.
    offlineEarningPaid.Invoke();
}

void PopupController::SafelyCloseDialogBoxBecauseWeAutoCollectOfflineEarning() {
    HideBlockingPanel();
    if (dialogCanvas) {
        // An animation still running or waiting for its delay is stopped first, so it cannot act
        // on the box after it is hidden.
        if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
            animator->StopScaleAnimation(dialogCanvas->transform());
        }
        dialogCanvas->SetActive(false);
    }
}

// Stays true during the 0.15 s wait after a close button is pressed, since the box is hidden only
// after that.
bool PopupController::IsDialogShowing() const {
    return dialogCanvas && dialogCanvas->activeSelf();
}

bool PopupController::IsConfirmationShowing() const {
    return confirmationCanvas && confirmationCanvas->activeSelf();
}

void PopupController::PressFeedback(const engine::Ref<engine::Button>& button) {
    UIAnimationManager* animator = UIAnimationManager::Instance();
    if (!animator || !button)
        return;
    // Scales from 1 to 0.8 in 0.15 s, the same time as ANSWER_DELAY, so the feedback has run when
    // the answer or close follows.
    animator->AnimationScalePreProcessor(button->transform(), PRESS_SECONDS,
                                         TextAnimationType::ButtonSingleClick, 1, PRESS_TO, false,
                                         false, 0);
}

void PopupController::BoxIn(engine::GameObject* box, float delay) {
    if (!box)
        return;
    if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
        animator->AnimationScalePreProcessor(box->transform(), BOX_IN_SECONDS,
                                             TextAnimationType::ScaleUp, BOX_IN_FROM, 1, false,
                                             true, delay);
    } else {
        // Without an animator the box appears at once and the delay is not applied.
        box->SetActive(true);
    }
}

void PopupController::BoxOut(engine::GameObject* box) {
    if (!box)
        return;
    if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
        // Shrinks from 1 to 0.25 in 0.1 s; without an animator the box is just switched off.
        animator->AnimationScalePreProcessor(box->transform(), BOX_OUT_SECONDS,
                                             TextAnimationType::ScaleDown, 1, BOX_OUT_TO, true,
                                             false, 0);
    } else {
        box->SetActive(false);
    }
}

void PopupController::ShowBlockingPanel(float delay) {
    if (!blockingPanel)
        return;
    if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
        // No scaling is wanted here, hence zero seconds and type None; the animator is used for
        // the delay, so the blocker appears together with its box.
        animator->AnimationScalePreProcessor(blockingPanel->transform(), 0, TextAnimationType::None,
                                             0, 0, false, true, delay);
    } else {
        blockingPanel->SetActive(true);
    }
}

void PopupController::HideBlockingPanel() {
    if (!blockingPanel)
        return;
    if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
        // A show still waiting for its delay must be stopped, or it could bring the blocker back
        // after the box has closed and leave the menu covered.
        animator->StopScaleAnimation(blockingPanel->transform());
    }
    blockingPanel->SetActive(false);
}
