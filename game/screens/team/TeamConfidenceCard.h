// One card of the confidence list: a player's stars, name, confidence slider with its value over
// the maximum, and the boost button with its price.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Player;

class TeamConfidenceCard : public engine::Component {
  public:
    static constexpr const char* MAXED_OUT = "Maxed Out!";

    engine::Ref<engine::Text> starsText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> confidenceValueText;
    engine::Ref<engine::Text> boostCostText;
    engine::Ref<engine::Slider> confidenceSlider;
    Player* playerSORef = nullptr;

    void DisplayData();
    void DisplayStringData();
    void DisplaySliderData();
    void UpdateRealtimeConfidenceData();
    // The boost button: asks to confirm a boost of 10 at the shown price.
    void OnButtonPressed();
    void PositiveResponse();
    void NegativeResponse();
};
