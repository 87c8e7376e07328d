// One card of the after-match team report.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

struct InGamePlayer;

class TeamReportElement : public engine::Component {
  public:
    // The lineup's live copy of the player; the lineup outlives the report.
    InGamePlayer* data = nullptr;
    engine::Ref<engine::Text> PlayerNameText;
    engine::Ref<engine::Text> StarRatingText;
    engine::Ref<engine::Text> ConfidenceSliderValText;
    engine::Ref<engine::Text> ConfidenceChangeText;
    engine::Ref<engine::Slider> ConfidenceSlider;
    engine::Ref<engine::GameObject> levelOneInjury;
    engine::Ref<engine::GameObject> levelTwoInjury;
    engine::Ref<engine::GameObject> levelThreeInjury;
    engine::Ref<engine::Image> BackDrop;
    engine::Sprite InjuredBackDrop;
};
