// The team advertising screen's layout: the projected follower gain and one card per channel.
#pragma once

namespace engine {
class GameObject;
}

// Names of the screen's objects, for the tutorial and tests.
class TeamAdvertisingScreenNames {
  public:
    static constexpr const char* PROJECTED = "ProjectedFollowers";
    static constexpr const char* CARDS = "TeamAdCards";
    // Under each channel card.
    static constexpr const char* BUY = "BuyButton";
    static constexpr const char* PRICE = "Price";
    static constexpr const char* BOUGHT = "BoughtState";
};

// Fills the menu's team advertising panel and puts its controller on it.
void BuildTeamAdvertisingScreen(engine::GameObject& panel);
