// One card of the batting lineup: the player's name, stars, status, match confidence, injury and
// batting strategy, with the boost, treat and strategy buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/roster/InGamePlayer.h"

class TeamLineupElement : public engine::Component {
  public:
    engine::Vec2 ConfidenceSliderDefPos{-290, 0};
    engine::Vec2 ConfidenceSliderWhenInjuredPos{-290, 27};
    InGamePlayer* data = nullptr;
    engine::Ref<engine::Text> PlayerNameText, StarRatingText, PlayerStatusText,
        ConfidenceSliderValText, InjuryLevelText, PlayerBattingStratergyText;
    engine::Ref<engine::Slider> ConfidenceSlider;
    engine::Ref<engine::Button> ConfidenceBoostButton, TreatInjuryButton,
        TogglePlayerBattingStratergyButton;
    engine::Ref<engine::GameObject> levelOneInjury, levelTwoInjury, levelThreeInjury;
    engine::Sprite SafeModeStrategy, AggressiveModeStrategy;
    engine::Ref<engine::Image> BackDrop;
    engine::Sprite OutBackdrop, DefaultBackdrop;
    // The picture of the strategy button.
    engine::Ref<engine::Image> StrategyImage;

    void ChangeToOutBackdrop();
    void ChangeToDefaultBackdrop();
    void ChangeConfidenceSliderPositionToDefault();
    void ChangeConfidenceSliderPositionToWhenInjured();
};
