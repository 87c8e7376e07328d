// The match to play again, carried over the load of the stadium by an object that outlives it.
#pragma once

#include "engine/core/Component.h"
#include "game/season/Scorecard.h"

#include <optional>

class ReplayRequest : public engine::Component {
  public:
    MatchSheet sheet;

    // Opens the stadium to play the match again.
    static void Play(const MatchSheet& sheet);
    // The match asked for, once: the request goes with it. None when nobody asked.
    static std::optional<MatchSheet> Take();
};
