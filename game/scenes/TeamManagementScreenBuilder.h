// The team management screen inside its menu panel: the header, the confidence panel with its
// boost-all ad button and card list, the injury panel with its fix-all ad button and card list,
// and the two card templates.
#pragma once

namespace engine {
class GameObject;
}
class TeamManagementController;

class TeamManagementScreenBuilder {
  public:
    static constexpr const char* CONFIDENCE_PANEL = "ConfidencePanel";
    static constexpr const char* CONFIDENCE_LIST = "ConfidenceList";
    static constexpr const char* INJURY_PANEL = "InjuryPanel";
    static constexpr const char* INJURY_LIST = "InjuryList";
    static constexpr const char* BOOST_ALL_BUTTON = "BoostAllButton";
    static constexpr const char* FIX_ALL_BUTTON = "FixAllButton";
    static constexpr const char* AUCTION_BUTTON = "AuctionButton";
    static constexpr const char* CONFIDENCE_CARD = "ConfidenceCard";
    static constexpr const char* INJURY_CARD = "InjuryCard";
    static constexpr const char* BOOST_BUTTON = "BoostButton";
    static constexpr const char* FIX_BUTTON = "FixButton";
    static constexpr const char* NAME = "Name";
    static constexpr const char* COST = "Cost";
    static constexpr const char* CONFIDENCE_VALUE = "ConfidenceValue";
    static constexpr const char* TEAM_CONFIDENCE = "TeamConfidence";

    static TeamManagementController* Build(engine::GameObject& panel);
};

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildTeamManagementScreen(engine::GameObject& panel);
