// The sponsor selection screen's layout: the shown sponsor's logo, name, signing money and fans
// needed on one card between two arrows, and the accept button below.
#pragma once

namespace engine {
class GameObject;
}

// Names of the screen's objects, for the tutorial and tests.
class SponsorScreenNames {
  public:
    static constexpr const char* CARD = "SponsorCard";
    static constexpr const char* LOGO = "SponsorLogo";
    static constexpr const char* NAME = "SponsorName";
    static constexpr const char* COST = "SponsorCost";
    static constexpr const char* FANS = "SponsorFans";
    static constexpr const char* LEFT_ARROW = "LeftArrow";
    static constexpr const char* RIGHT_ARROW = "RightArrow";
    static constexpr const char* ACCEPT_REJECT = "AcceptRejectPanel";
    static constexpr const char* ACCEPT = "AcceptButton";
    static constexpr const char* BUY_FANS = "BuyFansButton";
    static constexpr const char* LOCKED = "LockedNotice";
};

// Fills the menu's sponsor selection panel and puts its controller on it; the controller lists
// the sponsor manager's registry when the screen first shows.
void BuildSponsorSelectionScreen(engine::GameObject& panel);
