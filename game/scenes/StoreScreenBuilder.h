// The store screen inside its menu panel: the header, the money and fans tabs, the pack cards
// with their labels and buy buttons, and the purchase service chosen in the settings.
#pragma once

namespace engine {
class GameObject;
}
class IAPManager;
class PopupController;

class StoreScreenBuilder {
  public:
    static constexpr const char* MONEY_TAB = "MoneyTab";
    static constexpr const char* FANS_TAB = "FansTab";
    static constexpr const char* MONEY_PAGE = "MoneyPage";
    static constexpr const char* FANS_PAGE = "FansPage";
    // "Pack" + the label index 1 to 12, each with "PackLabel" and "BuyButton".
    static constexpr const char* PACK_PREFIX = "Pack";
    static constexpr const char* PACK_LABEL = "PackLabel";
    static constexpr const char* BUY_BUTTON = "BuyButton";

    static IAPManager* Build(engine::GameObject& panel);
    // The message box's store button opens the store on its money tab.
    static void BindStoreButton(PopupController& popup, IAPManager& store);
};

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildStoreScreen(engine::GameObject& panel);
