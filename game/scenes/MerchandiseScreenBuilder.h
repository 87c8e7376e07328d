// The merchandise screen's layout: six category tabs, the shown product's card between two
// arrows, its launch, buy-cash and advertise buttons, and the product's advertising panel over it.
#pragma once

namespace engine {
class GameObject;
}

// Names of the screen's objects, for the tutorial, the autoplay and tests.
class MerchandiseScreenNames {
  public:
    // "CategoryTab1" to "CategoryTab6", in category number order.
    static constexpr const char* PANEL = "LaunchMerchandiseScreen";
    static constexpr const char* CATEGORY_TAB = "CategoryTab";
    static constexpr const char* CARD = "ProductCard";
    static constexpr const char* PICTURE = "ProductPicture";
    static constexpr const char* NAME = "ProductName";
    static constexpr const char* FIGURES = "ProductFigures";
    static constexpr const char* LEFT_ARROW = "LeftArrow";
    static constexpr const char* RIGHT_ARROW = "RightArrow";
    static constexpr const char* INFO_BUTTON = "InfoButton";
    static constexpr const char* DETAILS = "ProductDetails";
    static constexpr const char* LAUNCH = "LaunchButton";
    static constexpr const char* BUY_CASH = "BuyCashButton";
    static constexpr const char* ADVERTISE = "AdvertiseButton";
    static constexpr const char* NEXT = "NextButton";
    static constexpr const char* AD_PANEL = "ProductAdPanel";
    static constexpr const char* AD_CARDS = "AdCards";
    static constexpr const char* AD_PANEL_BACK = "BackButton";
    // Under each channel card of the panel.
    static constexpr const char* BUY = "BuyButton";
    static constexpr const char* PRICE = "Price";
    static constexpr const char* RUNNING = "RunningState";
    static constexpr const char* CLOCK = "Clock";
};

// Fills the menu's merchandise panel and puts the catalogue and the advertising panel on it.
void BuildMerchandiseScreen(engine::GameObject& panel);
