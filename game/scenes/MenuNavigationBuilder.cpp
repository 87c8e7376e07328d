// The navigation bar's layout: a tab per main screen, the selected look of the home tab and the
// advertising tab's notification dot.
#include "game/scenes/MenuNavigationBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuScreens.h"
#include "game/ui/IconFactory.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/NavigationTabFollower.h"
#include "game/ui/PulseEffect.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <array>
#include <string>
#include <utility>

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using engine::UiFactory;
using Names = MenuSceneNames;

namespace {

// The icon is a maker function, so Tab() can build the picture inside its own button and keep the
// Image that comes back for tinting.
struct TabDef {
    const char* caption;
    ScreenNames screen;
    IconFactory::Maker icon;
};

// A row's position is the tab's number everywhere: it goes into the object's name, indexes the
// bar's lists and is what TabOf returns. Moving a row therefore also changes which tab HOME_TAB in
// MenuEscape and ADVERTISING_TAB in the bar refer to.
constexpr std::array<TabDef, 5> TABS = {{
    {"Home", ScreenNames::HUBScreen, &IconFactory::House},
    {"Team", ScreenNames::TeamManagementScreen, &IconFactory::Jersey},
    {"Season", ScreenNames::MatchProgression, &IconFactory::Trophy},
    {"Merch", ScreenNames::LaunchMerchandiseScreen, &IconFactory::ShoppingBag},
    {"Ads", ScreenNames::MerchandiseAdScreen, &IconFactory::Megaphone},
}};

// Screens reached from a tab's screen keep that tab lit.
constexpr std::array<std::pair<ScreenNames, ScreenNames>, 1> SUB_SCREENS = {{
    {ScreenNames::TeamAdScreen, ScreenNames::TeamManagementScreen},
}};

// The screens whose opening moves the highlight; the first-run screens show no bar.
constexpr std::array<ScreenNames, 7> FOLLOWED = {ScreenNames::HUBScreen,
                                                 ScreenNames::TeamManagementScreen,
                                                 ScreenNames::MatchProgression,
                                                 ScreenNames::LaunchMerchandiseScreen,
                                                 ScreenNames::MerchandiseAdScreen,
                                                 ScreenNames::TeamAdScreen,
                                                 ScreenNames::IAPScreen};

struct TabParts {
    Button* button;
    Image* icon;
    Text* caption;
};

// Gives each tab an equal cell of the width, with x measured from the bar's middle. With five
// tabs, tab 0 lies at 0.5 - 2.5 = -2 cells, tab 2 at 0 and tab 4 at +2. The face is 26 narrower
// than its cell, which leaves that much between neighbours.
TabParts Tab(GameObject* bar, size_t i, const MainMenuNavigationBar& nav) {
    float cell = engine::UI_WIDTH / static_cast<float>(TABS.size());
    float x = cell * (static_cast<float>(i) + 0.5f) - engine::UI_WIDTH / 2;
    GameObject* object = UiFactory::CreateUiObject(bar, Names::TAB_PREFIX + std::to_string(i),
                                                   RectDef::Centre({x, 2}, {cell - 26, 80}));
    Image* face = object->AddComponent<Image>();
    face->sprite = nav.defaultSprite;
    auto* button = object->AddComponent<Button>();
    ShellWidgets::ApplyFeedback(*button);
    Image* icon = TABS[i].icon(object, "Icon", RectDef::Centre({0, 0}, {0, 0}), 40);
    Text* caption =
        ShellWidgets::Caption(object, "Caption", RectDef::BottomCentre({0, 4}, {cell - 26, 22}),
                              TABS[i].caption, 15, Theme::TEXT_DARK, true, engine::HAlign::Center);
    // Captions start hidden; ShowSelected brings back the one of the tab that is lit at the start.
    caption->gameObject()->SetActive(false);
    return {button, icon, caption};
}

// Builds a pulsing disc and a still, outlined dot on the same rectangle, and hands both to the
// bar, hidden, to be shown when there is something to notify.
void Notification(MainMenuNavigationBar& nav, GameObject* tab) {
    RectDef at = RectDef::At({1, 0}, {-6, 6}, {20, 20});
    // With the pivot in the middle, it is the dot's centre that sits at the offset from the tab's
    // corner, not one of its edges.
    at.pivot = {0.5f, 0.5f};
    Image* flash =
        ShellWidgets::Decoration(tab, Names::NOTIFICATION_FLASH, at, Theme::Circle(Theme::RED));
    // The flash lies over the tab's button, so it must not take the pointer from it.
    flash->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    flash->gameObject()->AddComponent<PulseEffect>();
    engine::Sprite dot = Theme::Circle(Theme::RED);
    dot.outlineWidth = 3;
    dot.outlineColor = Theme::TEXT;
    Image* circle = ShellWidgets::Decoration(tab, Names::NOTIFICATION_DOT, at, dot);
    nav.MerchAdNotification_Flash = flash->gameObject();
    nav.MerchAdNotification_Circle = circle->gameObject();
    flash->gameObject()->SetActive(false);
    circle->gameObject()->SetActive(false);
}

// The look of the selected tab, as the menu opens on the home hub.
void ShowSelected(MainMenuNavigationBar& nav, const TabParts& tab) {
    // Scale, tint and raised height come from the bar's own constants, so this first look agrees
    // with the values the bar defines for a selected tab.
    tab.button->transform()->SetLocalScale(
        {MainMenuNavigationBar::SELECTED_SCALE, MainMenuNavigationBar::SELECTED_SCALE, 1});
    tab.button->GetComponent<Image>()->sprite = nav.selectedSprite;
    IconFactory::SetTint(*tab.icon, MainMenuNavigationBar::ICON_SELECTED);
    tab.icon->transform()->SetLocalPosition({0, MainMenuNavigationBar::ICON_RAISED_Y, 0});
    tab.caption->gameObject()->SetActive(true);
}

// Moves the highlight first, then opens the screen. The bar is looked up at the press and the
// screen is held as a Ref, so either may be gone by then; a tab with no screen still moves the
// highlight.
void BindTab(Button& button, int index, Ref<GameObject> screen) {
    button.onClick.AddPersistentListener([index, screen] {
        if (MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance()) {
            bar->UpdateButtonSizes(index);
        }
        if (screen)
            screen->SetActive(true);
    });
}

}  // namespace

// Needs an entry in `screens` at the index of each screen named in TABS and FOLLOWED, as the
// lookups are not range-checked. An entry may be null: its tab then opens nothing and it gets no
// follower.
GameObject* MenuNavigationBuilder::Build(const std::vector<GameObject*>& screens) {
    GameObject* root =
        UiFactory::CreateCanvas("NavigationCanvas", Theme::LAYER_NAVIGATION)->gameObject();
    auto* nav = root->AddComponent<MainMenuNavigationBar>();
    // Both sprites must be set before the loop below, since Tab() copies the default one onto each
    // face and ShowSelected the selected one.
    nav->defaultSprite = Theme::Rounded(Theme::CLEAR, 18);
    nav->selectedSprite = {.name = "Selected",
                           .fill = Theme::GOLD,
                           .bottomFill = Theme::GOLD_DARK,
                           .cornerRadius = 18,
                           .outlineWidth = Theme::OUTLINE,
                           .outlineColor = Theme::GOLD_DEEP};
    for (GameObject* screen : screens)
        nav->AllScreens.push_back(screen);
    RectDef barRect = RectDef::At({0, 1}, {0, 0}, {engine::UI_WIDTH, Theme::NAV_BAR_HEIGHT});
    GameObject* bar = UiFactory::CreateUiObject(root, Names::NAVIGATION_BAR, barRect);
    // Starts 5 above the bar's top edge and is 6 high, so it overlaps the bar by 1 and leaves no
    // gap.
    ShellWidgets::Decoration(bar, "Shadow", RectDef::TopLeft({0, -5}, {engine::UI_WIDTH, 6}),
                             {.fill = Theme::SHADOW});
    ShellWidgets::Decoration(bar, "Background", RectDef::Stretch(),
                             {.fill = Theme::BAR, .bottomFill = Theme::BACKGROUND_BOTTOM});
    ShellWidgets::Decoration(bar, "Edge", RectDef::TopLeft({0, 0}, {engine::UI_WIDTH, 2}),
                             {.fill = Theme::BAR_EDGE});
    // The three lists grow together, so one index finds the button, icon and caption of the same
    // tab.
    for (size_t i = 0; i < TABS.size(); ++i) {
        TabParts tab = Tab(bar, i, *nav);
        nav->MenuButtons.push_back(tab.button);
        nav->MenuIcons.push_back(tab.icon);
        nav->MenuButtonNames.push_back(tab.caption);
        BindTab(*tab.button, static_cast<int>(i), screens[MenuScreens::Index(TABS[i].screen)]);
        if (i == 0)
            ShowSelected(*nav, tab);
    }
    // A screen can also be opened by something other than its tab, so it carries the number of the
    // tab to light. The team advertising screen gets 1, its parent's tab, and the store gets -1.
    for (ScreenNames followed : FOLLOWED) {
        if (GameObject* screen = screens[MenuScreens::Index(followed)])
            screen->AddComponent<NavigationTabFollower>()->tab = TabOf(followed);
    }
    // Only valid after the loop, which fills MenuButtons.
    Button* ads = nav->MenuButtons[MainMenuNavigationBar::ADVERTISING_TAB].Get();
    nav->MerchandiseAdsButton_FromMenuNavigationBar = ads;
    Notification(*nav, ads->gameObject());
    return bar;
}

// Swaps a sub-screen for its parent, then looks the result up in TABS. TeamAdScreen becomes
// TeamManagementScreen and gives 1. The pairs are gone through once, so a parent that is itself a
// sub-screen must have its own pair further down the list.
int MenuNavigationBuilder::TabOf(ScreenNames screen) {
    for (const auto& [sub, parent] : SUB_SCREENS) {
        if (sub == screen)
            screen = parent;
    }
    for (size_t i = 0; i < TABS.size(); ++i) {
        if (TABS[i].screen == screen)
            return static_cast<int>(i);
    }
    return -1;
}

// Invokes the button's listeners, so the highlight and the screen change just as BindTab arranged.
// Without a bar, or with a number out of range such as TabOf's -1, nothing happens.
void MenuNavigationBuilder::PressTab(int tab) {
    MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance();
    if (!bar || tab < 0 || static_cast<size_t>(tab) >= bar->MenuButtons.size())
        return;
    if (Button* button = bar->MenuButtons[static_cast<size_t>(tab)].Get())
        button->onClick.Invoke();
}
