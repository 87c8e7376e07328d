// One channel card of a product's advertising panel: what the channel adds, its price and
// earnings per second, and once bought the running clock, or "Sold to" when it is over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/roster/AdvertiseHelper.h"

#include <array>
#include <string>

class MerchAdCardController : public engine::Component {
  public:
    static constexpr float PRESS_SECONDS = 0.5f;
    static constexpr float PRESS_TO = 0.8f;
    static constexpr float CONFIRM_DELAY = 0.5f;

    engine::Ref<engine::Text> aDDescriptionField;
    engine::Ref<engine::Text> aDUnlockCostField;
    engine::Ref<engine::Text> projectedSalesField;
    Advertise advertise = Advertise::RadioAds;
    engine::Ref<engine::Image> aDImage;
    std::array<engine::Sprite, AdvertiseHelper::CHANNEL_COUNT> aDIcons;
    engine::Ref<engine::GameObject> functionalButton;
    engine::Ref<engine::GameObject> nonFunctionalButton;
    engine::Ref<engine::Slider> CampaignSlider;
    engine::Ref<engine::Text> CampaignTimeText;
    float campaignRemainingTime = 0;

    // Stops the clock and removes the card: cards live only while the panel shows.
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void SetData(const std::string& cost, const std::string& message);
    void SetFunctionalButtonsStatus(bool toggle);
    void OnAdvertiseButtonClick();
    void PositiveResponse();
    void CheckIfWeHaveCompletedCampaign();

  private:
    engine::RoutineHandle UpdateTimeCache;
    engine::RoutineHandle LerpRewardPerSecondSliderCache;

    engine::Routine UpdateTime();
    void RestartSlider();
    void StopRoutines();
    void ShowFinished();
    void ShowTime();
};
