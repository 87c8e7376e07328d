// The house ad's full-screen card, above every other layer and kept across scene loads.
#pragma once

#include "game/scenes/CurtainBuilder.h"

class HouseAdOverlay;

class HouseAdOverlayBuilder {
  public:
    static constexpr const char* CANVAS = "HouseAdCanvas";
    static constexpr const char* PANEL = "HouseAdPanel";
    static constexpr const char* HEADING = "HouseAdHeading";
    static constexpr const char* LINE = "HouseAdLine";
    static constexpr const char* COUNTDOWN = "HouseAdCountdown";
    static constexpr const char* SKIP_BUTTON = "HouseAdSkip";
    static constexpr const char* CLOSE_BUTTON = "HouseAdClose";
    // Above every layer the game draws, the match-over screens and the curtain too: an ad covers
    // the whole game, whichever dialog asked for it.
    static constexpr int LAYER = CurtainBuilder::SORT_ORDER + 1;

    static HouseAdOverlay* Build();
};
