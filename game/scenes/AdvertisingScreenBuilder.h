// The campaign board's layout: five channel tabs and a scrolling list of the launched products'
// cards for the selected channel.
#pragma once

namespace engine {
class GameObject;
}

// Names of the board's objects, for the tutorial, the autoplay and tests.
class AdvertisingScreenNames {
  public:
    // "ChannelTab0" to "ChannelTab4", in channel order.
    static constexpr const char* CHANNEL_TAB = "ChannelTab";
    static constexpr const char* CARDS = "CampaignCards";
    static constexpr const char* PANEL = "MerchandiseAdScreen";
    // Under each product card.
    static constexpr const char* CARD = "CampaignCard";
    static constexpr const char* BUY = "BuyButton";
    static constexpr const char* COST = "Cost";
    static constexpr const char* PER_SECOND = "PerSecond";
    static constexpr const char* RUNNING = "RunningState";
    static constexpr const char* STATE = "State";
    static constexpr const char* CLOCK = "Clock";
    static constexpr const char* CATALOGUE_PANEL = "LaunchMerchandiseScreen";
};

// Fills the menu's advertising panel and puts the board's manager on it; with no product
// launched the board hands over to its sibling merchandise panel, built before it.
void BuildAdvertisingScreen(engine::GameObject& panel);
