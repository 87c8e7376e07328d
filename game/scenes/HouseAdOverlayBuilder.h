// The house ad's full-screen card, above every other layer and kept across scene loads.
#pragma once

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
    // Above the popups and the particles.
    static constexpr int LAYER = 40;

    static HouseAdOverlay* Build();
};
