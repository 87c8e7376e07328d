// Buying a campaign on the board and showing its clock.
#include "game/business/MerchandiseAdCardHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/business/CampaignClock.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Merchandise.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

#include <cmath>

namespace {

// Runs one product card: it takes the purchase click, starts the campaign on the product, and
// keeps the card's text, buttons and slider in step with it. A click leads through the money check
// and AdvertiseMerchandise to StartCampaign, while a refreshed card goes through
// CheckIfWeHaveCompletedCampaign, which picks buyable, running or over. Both running paths start
// UpdateTime, which ticks once a second and restarts the slider's movement on each tick. The two
// routine handles are shared state: a new routine goes in only after the old one is stopped.
constexpr float MILLISECONDS = 1000;

}  // namespace

void MerchandiseAdCardHandler::OnDisable() {
    StopRoutines();
}

void MerchandiseAdCardHandler::OnApplicationPause(bool paused) {
    // On return from a pause the counter is read again from the product, because UpdateTime only
    // subtracts one for each tick it ran. The slider restarts only if its handle is still set.
    if (paused || !merchandise)
        return;
    campaignRemainingTime = merchandise->GetCampaignRemainingTime(advertise);
    if (LerpRewardPerSecondSliderCache)
        StartSlider();
}

void MerchandiseAdCardHandler::SetFunctionalButtonsStatus(bool toggle) {
    if (functionalButton)
        functionalButton->SetActive(toggle);
    if (nonFunctionalButton)
        nonFunctionalButton->SetActive(!toggle);
    // Only the buyable state resets the counter and slider. With false they keep their values, so
    // a caller sets the remaining time first or calls ShowTime again afterwards.
    if (toggle) {
        if (CampaignSlider)
            CampaignSlider->SetValue(CampaignSlider->minValue());
        campaignRemainingTime = 0;
    }
    ShowTime();
}

void MerchandiseAdCardHandler::SetData(const std::string& cost) {
    if (AdCampaignCost)
        AdCampaignCost->text = "$" + cost;
    // The earnings line depends on merchandise and advertise, so both must be set before this
    // call.
    if (RewardPerSecondText && merchandise) {
        RewardPerSecondText->text =
            "+" + merchandise->CalculateRewardPerSecond(advertise).GetFormattedStringLongForm(10) +
            " /sec";
    }
}

void MerchandiseAdCardHandler::OnAdvertiseButtonClick() {
    PopupController* popup = PopupController::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    if (!popup || !user || !merchandise)
        return;
    if (!merchandise->CalculateAdvertiseCost(advertise).IsValueGreater(user->money)) {
        popup->DisplayDialogMessage("Not enough money.", true, "Sorry!");
        return;
    }
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ShowAdvertisingButtonFlash, 0);
    // Bought as on the product's panel, so the reach and the investment count it too.
    if (!merchandise->AdvertiseMerchandise(*user, advertise))
        return;
    StartCampaign();
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
    PurchaseEffects();
    CompleteTutorial();
}

void MerchandiseAdCardHandler::PurchaseEffects() {
    UIParticleFXManager* particles = UIParticleFXManager::Instance();
    if (!particles || !nonFunctionalButton)
        return;
    const auto* rect = nonFunctionalButton->GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    // One full button width left of the centre: a centre of (400, 200) and a width of 120 give
    // (280, 200).
    const engine::Vec2 point = rect->WorldCenter() - engine::Vec2{rect->WorldBounds().w, 0};
    particles->ThrowCoinsAndNotes(point);
}

void MerchandiseAdCardHandler::CompleteTutorial() {
    TutorialMaster* tutorial = TutorialMaster::Instance();
    if (!tutorial)
        return;
    engine::Log::Debug("TUTORIAL almost complete");
    tutorial->OnRightResponse();
    tutorial->SaveTutorialCompletionStatus(SceneTutorialData::MenuData);
    tutorial->IncrementTutorialNum();
    engine::Log::Debug("TUTORIAL COMPLETED");
}

// Needs a non-null merchandise, which the click handler has checked. The clock is drawn again
// after BeginCampaign, since the first drawing used the old counter.
void MerchandiseAdCardHandler::StartCampaign() {
    SetFunctionalButtonsStatus(false);
    merchandise->BeginCampaign(advertise);
    SetState("Earning!");
    campaignRemainingTime = merchandise->GetCampaignRemainingTime(advertise);
    ShowTime();
    if (UpdateTimeCache)
        StopCoroutine(UpdateTimeCache);
    UpdateTimeCache = StartCoroutine(UpdateTime(0));
}

void MerchandiseAdCardHandler::CheckIfWeHaveCompletedCampaign() {
    StopRoutines();
    if (!merchandise)
        return;
    const bool bought = merchandise->merchAdvertisingCheckList[advertise];
    const bool ended = merchandise->CheckIfCampaignEnded(advertise, false);
    if (bought && ended) {
        SetState("Earned!");
        if (CampaignSlider)
            CampaignSlider->SetValue(1);
        campaignRemainingTime = 0;
        SetFunctionalButtonsStatus(false);
        return;
    }
    if (!bought || ended) {
        SetFunctionalButtonsStatus(true);
        return;
    }
    campaignRemainingTime = merchandise->GetCampaignRemainingTime(advertise);
    SetState("Earning!");
    SetFunctionalButtonsStatus(false);
    // The first tick waits for the distance between this value and one second: a reading of 400
    // gives 0.4 and a wait of 0.6 second. Taking the absolute value keeps the wait from going
    // negative.
    const float e = merchandise->GetCampaignRemainingTimeKaMiliseconds(advertise) / MILLISECONDS;
    StartSlider();
    UpdateTimeCache = StartCoroutine(UpdateTime(std::fabs(e - 1)));
}

engine::Routine MerchandiseAdCardHandler::UpdateTime(float startDelay) {
    if (startDelay > 0)
        co_await engine::WaitForSeconds(startDelay);
    while (merchandise &&
           merchandise->GetCampaignEndTimeStampObject(advertise) > engine::Clock::Current().Now()) {
        ShowTime();
        // Counts for display only; the loop ends by the product's end timestamp, not by this
        // number reaching zero.
        campaignRemainingTime -= 1;
        StartSlider();
        co_await engine::WaitForSecondsRealtime(1);
    }
    // The routine is about to end by itself, so its handle is dropped and StopRoutines will not
    // try to stop it later.
    UpdateTimeCache = {};
    StopSlider();
    campaignRemainingTime = 0;
    ShowTime();
    SetState("Earned!");
    if (CampaignSlider)
        CampaignSlider->SetValue(1);
}

// The bar moves over the next second from where the campaign is now to where it will be.
void MerchandiseAdCardHandler::StartSlider() {
    StopSlider();
    if (!merchandise)
        return;
    // With 30 seconds left of 60, the bar goes from Progress(30, 60) to Progress(29, 60).
    const float left = merchandise->GetCampaignRemainingTime(advertise);
    const auto duration = static_cast<float>(AdvertiseHelper::GetCampaignEndTime(advertise));
    LerpRewardPerSecondSliderCache = StartCoroutine(
        CampaignClock::LerpSlider(CampaignSlider, 0, 1, CampaignClock::Progress(left, duration),
                                  CampaignClock::Progress(left - 1, duration)));
}

void MerchandiseAdCardHandler::StopSlider() {
    if (LerpRewardPerSecondSliderCache)
        StopCoroutine(LerpRewardPerSecondSliderCache);
    LerpRewardPerSecondSliderCache = {};
}

void MerchandiseAdCardHandler::StopRoutines() {
    StopSlider();
    if (UpdateTimeCache)
        StopCoroutine(UpdateTimeCache);
    UpdateTimeCache = {};
}

void MerchandiseAdCardHandler::SetState(const std::string& state) {
    if (nonFunctionalButtonText)
        nonFunctionalButtonText->text = state;
}

void MerchandiseAdCardHandler::ShowTime() {
    if (CampaignTimeText)
        CampaignTimeText->text = CampaignClock::Format(campaignRemainingTime);
}
