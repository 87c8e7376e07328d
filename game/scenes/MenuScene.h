// The "Menu" scene: the top bar, the main screens, the navigation bar with a tab per main
// screen, the settings panel, the popup service above every screen and the particle layer.
//
// Each part has its builder: MenuScreens (one builder per screen, in its own file),
// MenuNavigationBuilder (tab i opens its screen; tab 4 is the advertising board),
// MenuTopBarBuilder, MenuSettingsBuilder and MenuPopupBuilder.
#pragma once

#include "engine/core/Scene.h"

void BuildMenuScene(engine::Scene& scene);

// Names of the shell's objects, for screens, the tutorial and tests.
class MenuSceneNames {
  public:
    static constexpr const char* MENU_CANVAS = "MenuCanvas";
    static constexpr const char* SCREENS = "Screens";
    static constexpr const char* TOP_BAR = "TopBar";
    static constexpr const char* MONEY_BUTTON = "MoneyButton";
    static constexpr const char* MONEY_TEXT = "MoneyText";
    static constexpr const char* FANS_BUTTON = "FansButton";
    static constexpr const char* FANS_TEXT = "FansText";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
    static constexpr const char* NAVIGATION_BAR = "NavigationBar";
    // "Tab0" to "Tab4", each with "Icon" and "Caption".
    static constexpr const char* TAB_PREFIX = "Tab";
    static constexpr const char* NOTIFICATION_DOT = "NotificationDot";
    static constexpr const char* NOTIFICATION_FLASH = "NotificationFlash";
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* HUB_INCOME = "CampaignIncomeLine";
    static constexpr const char* HUB_NEXT = "NextPurchaseLine";
    static constexpr const char* POPUP_CANVAS = "PopupCanvas";
    static constexpr const char* BLOCKING_PANEL = "BlockingPanel";
    static constexpr const char* DIALOG_BOX = "DialogBox";
    static constexpr const char* CONFIRMATION_BOX = "ConfirmationBox";
    static constexpr const char* SETTINGS_PANEL = "SettingsPanel";
    static constexpr const char* PARTICLE_CANVAS = "ParticleCanvas";
};
