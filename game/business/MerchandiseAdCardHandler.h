// One product card of the campaign board, for the board's selected channel: buyable with its
// price and earnings per second, "Earning!" with a clock while it runs, "Earned!" once over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/roster/AdvertiseHelper.h"

#include <string>

// Holds the state and controls of one card on the campaign board. The board fills in merchandise
// and advertise, then calls SetData and CheckIfWeHaveCompletedCampaign; a purchase click later
// moves the card to its running state.
class Merchandise;

class MerchandiseAdCardHandler : public engine::Component {
  public:
    Advertise advertise = Advertise::RadioAds;
    // Not owned here; several methods return early while it is null.
    Merchandise* merchandise = nullptr;
    engine::Ref<engine::Image> MerchandiseSprite;
    engine::Ref<engine::Text> MerchandiseName;
    engine::Ref<engine::Text> AdCampaignCost;
    engine::Ref<engine::Text> RewardPerSecondText;
    engine::Ref<engine::Text> nonFunctionalButtonText;
    engine::Ref<engine::Text> CampaignTimeText;
    engine::Ref<engine::Slider> CampaignSlider;
    engine::Ref<engine::GameObject> functionalButton;
    engine::Ref<engine::GameObject> nonFunctionalButton;
    // Seconds shown by the clock; a local count, read again from the product when a campaign
    // starts or the app resumes.
    float campaignRemainingTime = 0;

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void SetFunctionalButtonsStatus(bool toggle);
    void SetData(const std::string& cost);
    void OnAdvertiseButtonClick();
    void StartCampaign();
    void CheckIfWeHaveCompletedCampaign();

  private:
    // Emptied whenever the movement is stopped; OnApplicationPause restarts the bar only if it is
    // set.
    engine::RoutineHandle LerpRewardPerSecondSliderCache;
    engine::RoutineHandle UpdateTimeCache;

    engine::Routine UpdateTime(float startDelay);
    void StartSlider();
    void StopSlider();
    void StopRoutines();
    void SetState(const std::string& state);
    void ShowTime();
    void PurchaseEffects();
    static void CompleteTutorial();
};
