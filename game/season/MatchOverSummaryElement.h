// One row of the match-over summary, and one row of the merchandise sold in the match.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MatchOverSummaryElement : public engine::Component {
  public:
    engine::Ref<engine::Text> EventNameText;
    engine::Ref<engine::Text> EventValueText;
};

class MerchandiseSoldElement : public engine::Component {
  public:
    engine::Ref<engine::Image> MerchandiseSprite;
    engine::Ref<engine::Text> MerchandiseName;
    engine::Ref<engine::Text> MerchandiseQTYSold;
    engine::Ref<engine::Text> RevenueEarned;
    engine::Ref<engine::Slider> MerchRevenueEarnedSlider;
};
