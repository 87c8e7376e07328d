// One fixture card of the season screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/season/Match.h"

class MatchProgression;

class MatchProgressionElement : public engine::Component {
  public:
    engine::Ref<MatchProgression> MatchProgressionRef;
    Match matchDetails;
    engine::Ref<engine::Image> NationImage;
    engine::Ref<engine::Text> NationNameText;
    engine::Ref<engine::Text> WinLoseText;
    engine::Ref<engine::GameObject> ExtraOptionsButton;

    // The user's card shows the club and takes no clicks.
    void SetUpCard(MatchProgression* MP, bool playerCard);
    void OpenMatchInfoPanel();
};
