// The auction screen's layout inside its menu panel: the team header with the XI counter, the
// sort buttons, the two card columns, the next button, and the card templates.
#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class PlayerAuctionController;

struct AuctionScreenRefs {
    // On the panel itself, so showing the panel fills it and TogglePlayerAuctionCanvas hides it.
    PlayerAuctionController* controller = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* sortByLevel = nullptr;
    engine::Button* sortByName = nullptr;
    engine::Button* sortByCost = nullptr;
};

class AuctionScreenBuilder {
  public:
    static constexpr const char* TEAM_EMBLEM = "TeamEmblem";
    static constexpr const char* XI_COUNTER = "XICounter";
    static constexpr const char* SORT_BY_LEVEL = "SortByLevel";
    static constexpr const char* SORT_BY_NAME = "SortByName";
    static constexpr const char* SORT_BY_COST = "SortByCost";
    static constexpr const char* PLAYING_XI_LIST = "PlayingXIList";
    static constexpr const char* AVAILABLE_LIST = "AvailableList";
    static constexpr const char* NEXT_BUTTON = "NextButton";
    static constexpr const char* BUY_BUTTON = "BuyButton";
    static constexpr const char* REMOVE_BUTTON = "RemoveButton";

    // Fills the menu's auction panel (the area between the top bar and the navigation bar).
    static AuctionScreenRefs Build(engine::GameObject& panel);
};
