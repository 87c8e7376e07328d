// The score bar's labels as a view of the innings: the score, the wickets, the overs, the
// target, the batting pair and the balls of the over. It shows what the innings says and is
// written by nothing else.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/season/Innings.h"

#include <vector>

class InningsHud : public engine::Component {
  public:
    engine::Ref<engine::Text> BallCountText;
    engine::Ref<engine::Text> RunCountText;
    engine::Ref<engine::Text> WicketCountText;
    engine::Ref<engine::Text> OnStrikeName;
    engine::Ref<engine::Text> OffStrikeName;
    engine::Ref<engine::Text> ScoreToChaseText;
    engine::Ref<engine::Text> MaxOversText;
    std::vector<engine::Ref<engine::Text>> RunsPerBallList;

    // Follows every change of an innings from now on.
    void Watch(engine::Event<const Innings&>& changed);
    void Show(const Innings& innings);

  private:
    void ShowPair(const Innings& innings);
    void ShowOver(const Innings& innings);
};
