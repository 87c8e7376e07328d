// Buying a channel for the panel's product and showing its campaign.
#include "game/business/MerchAdCardController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/business/CampaignClock.h"
#include "game/business/MerchandiseAdvertisingController.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Merchandise.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIAnimationManager.h"

namespace {

// Looked up at each use rather than stored, because the panel or its product can change while a
// card waits. Null when there is no panel or it has no product.
Merchandise* PanelProduct() {
    MerchandiseAdvertisingController* panel = MerchandiseAdvertisingController::Instance();
    return panel ? panel->merchandise : nullptr;
}

}  // namespace

// A card is used once: disabling it destroys its object, so showing a channel again needs a new
// card. The routines are stopped first.
void MerchAdCardController::OnDisable() {
    StopRoutines();
    engine::Destroy(gameObject());
}

void MerchAdCardController::OnApplicationPause(bool paused) {
    if (paused)
        return;
    // The remaining time is otherwise only counted down once a second by UpdateTime, so after a
    // pause it is read again from the product.
    if (Merchandise* product = PanelProduct())
        campaignRemainingTime = product->GetCampaignRemainingTime(advertise);
    // The handle is empty when no campaign is being shown, which keeps a resume from starting a
    // slider on an idle or finished card.
    if (LerpRewardPerSecondSliderCache)
        RestartSlider();
}

void MerchAdCardController::SetData(const std::string& cost, const std::string& message) {
    if (aDDescriptionField) {
        aDDescriptionField->text =
            AdvertiseHelper::ToString(advertise) + " :\n" + message + " " +
            std::to_string(static_cast<int>(AdvertiseHelper::GetIncreasePercentage(advertise))) +
            "%Followers!";
    }
    if (aDUnlockCostField)
        aDUnlockCostField->text = "$" + cost;
    // The channel's enum value is the index into the icons, so their order must match the enum. A
    // channel without an icon keeps the current image.
    const auto channel = static_cast<size_t>(advertise);
    if (aDImage && channel < aDIcons.size())
        aDImage->sprite = aDIcons[channel];
}

void MerchAdCardController::SetFunctionalButtonsStatus(bool toggle) {
    if (functionalButton)
        functionalButton->SetActive(toggle);
    if (nonFunctionalButton)
        nonFunctionalButton->SetActive(!toggle);
}

void MerchAdCardController::OnAdvertiseButtonClick() {
    PopupController* popup = PopupController::Instance();
    Merchandise* product = PanelProduct();
    const Overseer* user = OverseerManager::UserOverseer();
    if (!popup || !product || !user)
        return;
    // The money must exceed the cost; with exactly the cost in hand the purchase is refused.
    if (!product->CalculateAdvertiseCost(advertise).IsValueGreater(user->money)) {
        popup->DisplayDialogMessage("Not enough money.", true, "Sorry!");
        return;
    }
    // Nothing is bought at this point. The purchase happens in PositiveResponse, if the player
    // confirms.
    popup->Ask(*this,
               {.content = "Do you want to buy " + AdvertiseHelper::ToString(advertise),
                .header = "Advertise?",
                .picture = product->merchandiseImage,
                .yes = "Advertise!",
                .no = "Cancel",
                .delay = CONFIRM_DELAY},
               [this] { PositiveResponse(); });
    if (UIAnimationManager* animator = UIAnimationManager::Instance();
        animator && functionalButton) {
        animator->AnimationScalePreProcessor(functionalButton->transform(), PRESS_SECONDS,
                                             TextAnimationType::ButtonSingleClick, 1, PRESS_TO,
                                             false, false, 0);
    }
}

void MerchAdCardController::PositiveResponse() {
    MerchandiseAdvertisingController* panel = MerchandiseAdvertisingController::Instance();
    Merchandise* product = PanelProduct();
    // Panel and product are fetched again, as time has passed since the question. UnlockAdvertise
    // is tried last, so it is not called without a product, and when it refuses the card stays as
    // it was.
    if (!panel || !product || !panel->UnlockAdvertise(advertise))
        return;
    SetFunctionalButtonsStatus(false);
    panel->UpdateAdCards();
    // The campaign must begin before the save is requested and before the remaining time is read
    // below, as both depend on it.
    product->BeginCampaign(advertise);
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
    SetData("Shouldn't be seen", "Selling to");
    campaignRemainingTime = product->GetCampaignRemainingTime(advertise);
    ShowTime();
    engine::Log::Debug("STARTED CAMPAIGN " +
                       std::to_string(engine::Clock::Current().Now().Second()) + " + " +
                       CampaignClock::Format(campaignRemainingTime) +
                       ", CRT: " + std::to_string(campaignRemainingTime));
    // A clock left running beside the new one would take a second off the shared remaining time as
    // well, making the display run at double speed.
    StopRoutines();
    UpdateTimeCache = StartCoroutine(UpdateTime());
}

// Brings a card in line with its product's campaign: either the finished look, or a clock
// restarted from the product's remaining time.
void MerchAdCardController::CheckIfWeHaveCompletedCampaign() {
    Merchandise* product = PanelProduct();
    if (!product)
        return;
    if (product->CheckIfCampaignEnded(advertise, false)) {
        StopRoutines();
        ShowFinished();
        return;
    }
    SetData("Shouldn't be seen", "Selling to");
    campaignRemainingTime = product->GetCampaignRemainingTime(advertise);
    StopRoutines();
    UpdateTimeCache = StartCoroutine(UpdateTime());
}

engine::Routine MerchAdCardController::UpdateTime() {
    while (true) {
        // The end is decided by comparing the product's end time stamp with the clock, not by the
        // countdown, so drift in campaignRemainingTime affects only the display.
        Merchandise* product = PanelProduct();
        if (!product ||
            !(product->GetCampaignEndTimeStampObject(advertise) > engine::Clock::Current().Now())) {
            // Cleared because this routine is about to end, so StopRoutines will not try to stop
            // it later.
            UpdateTimeCache = {};
            ShowFinished();
            co_return;
        }
        ShowTime();
        // Subtracted after the text is shown and before the slider restarts, because RestartSlider
        // adds the second back for its start. With 30 s left of 60, the text shows 00:00:30 and
        // the slider then moves from 1 - 30/60 = 0.5 towards 1 - 29/60, about 0.517.
        campaignRemainingTime -= 1;
        RestartSlider();
        co_await engine::WaitForSecondsRealtime(1);
    }
}

void MerchAdCardController::RestartSlider() {
    // Two slider routines at once would set competing values every frame.
    if (LerpRewardPerSecondSliderCache)
        StopCoroutine(LerpRewardPerSecondSliderCache);
    // Over the next second, from where the campaign was at the clock's last tick to where it is
    // at the next.
    const auto duration = static_cast<float>(AdvertiseHelper::GetCampaignEndTime(advertise));
    LerpRewardPerSecondSliderCache = StartCoroutine(CampaignClock::LerpSlider(
        CampaignSlider, 0, 1, CampaignClock::Progress(campaignRemainingTime + 1, duration),
        CampaignClock::Progress(campaignRemainingTime, duration)));
}

void MerchAdCardController::StopRoutines() {
    if (UpdateTimeCache)
        StopCoroutine(UpdateTimeCache);
    if (LerpRewardPerSecondSliderCache)
        StopCoroutine(LerpRewardPerSecondSliderCache);
    // Emptied handles matter beyond this method: OnApplicationPause reads the slider's handle as
    // the sign that a campaign is on show.
    UpdateTimeCache = {};
    LerpRewardPerSecondSliderCache = {};
}

void MerchAdCardController::ShowFinished() {
    // The slider routine must stop first, or its next frame would overwrite the full value set
    // below. The clock routine is left alone, since UpdateTime calls this method from within
    // itself.
    if (LerpRewardPerSecondSliderCache)
        StopCoroutine(LerpRewardPerSecondSliderCache);
    LerpRewardPerSecondSliderCache = {};
    SetData("Shouldn't be seen", "Sold to");
    campaignRemainingTime = 0;
    ShowTime();
    if (CampaignSlider)
        CampaignSlider->SetValue(1);
}

void MerchAdCardController::ShowTime() {
    if (CampaignTimeText)
        CampaignTimeText->text = CampaignClock::Format(campaignRemainingTime);
}
