// One channel card of the team advertising screen: the channel, the fans it adds, its price and
// a buy button that goes dead once bought.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/roster/AdvertiseHelper.h"

#include <array>
#include <string>

class TeamAdCardController : public engine::Component {
  public:
    engine::Ref<engine::Text> aDDescriptionField;
    engine::Ref<engine::Text> aDUnlockCostField;
    Advertise advertise = Advertise::RadioAds;
    engine::Ref<engine::Image> aDImage;
    std::array<engine::Sprite, AdvertiseHelper::CHANNEL_COUNT> aDIcons;
    engine::Ref<engine::GameObject> functionalButton;
    engine::Ref<engine::GameObject> nonFunctionalButton;

    // Removes the card: the next build of the screen makes them anew.
    void OnDisable() override;

    void SetData(const std::string& cost);
    void SetFunctionalButtonsStatus(bool toggle);
    void OnAdvertiseButtonClick();
    void PositiveResponse();

  private:
    void PurchaseEffects();
};
