// The "Menu" scene data: every object of the shell, its layout, and the bindings of its buttons.
#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/roster/UIOverseerEngine.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/BusinessHubBuilder.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/services/ServiceSettings.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/DialogBox.h"
#include "game/ui/IconFactory.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/PopupController.h"
#include "game/ui/PulseEffect.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/SoundLibrary.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UIAnimationManager.h"
#include "game/ui/UIParticleFXManager.h"
#include "game/ui/UISoundHandler.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using engine::TextDef;
using engine::UiFactory;
using engine::Vec2;
using Names = MenuSceneNames;

namespace {

using IconMaker = Image* (*)(GameObject*, const std::string&, RectDef, float);
using ScreenBuilder = void (*)(GameObject& panel);

RectDef TopLeft(float x, float y, float w, float h) {
    return RectDef::At({0, 0}, {x, y}, {w, h});
}
RectDef TopCentre(float y, float w, float h) {
    return RectDef::At({0.5f, 0}, {0, y}, {w, h});
}
RectDef Centre(float x, float y, float w, float h) {
    return RectDef::At({0.5f, 0.5f}, {x, y}, {w, h});
}
RectDef LeftMiddle(float x, float w, float h) {
    return RectDef::At({0, 0.5f}, {x, 0}, {w, h});
}
RectDef RightMiddle(float x, float w, float h) {
    return RectDef::At({1, 0.5f}, {-x, 0}, {w, h});
}
RectDef BottomCentre(float y, float w, float h) {
    return RectDef::At({0.5f, 1}, {0, -y}, {w, h});
}

Image* Decoration(GameObject* parent, const std::string& name, const RectDef& rect,
                  const engine::Sprite& sprite) {
    Image* image = UiFactory::CreatePanel(parent, {.name = name, .rect = rect, .sprite = sprite});
    image->raycastTarget = false;
    return image;
}

Text* Caption(GameObject* parent, const std::string& name, const RectDef& rect,
              const std::string& text, float size, Color color, bool bold = false,
              engine::HAlign align = engine::HAlign::Left) {
    return ShellWidgets::Label(parent, {.name = name,
                                        .rect = rect,
                                        .text = text,
                                        .fontSize = size,
                                        .bold = bold,
                                        .color = color,
                                        .alignment = align});
}

// Presses a navigation tab as the user would, resolved when the binding runs.
void PressTab(int tab) {
    MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance();
    if (!bar || tab < 0 || static_cast<size_t>(tab) >= bar->MenuButtons.size())
        return;
    if (Button* button = bar->MenuButtons[static_cast<size_t>(tab)].Get())
        button->onClick.Invoke();
}

struct FeatureScreenDef {
    const char* title;
    const char* heading;
    const char* line;
    IconMaker icon;
    Color badge;
    std::array<const char*, 3> points;
};

void ScreenTitle(GameObject& panel, const char* title) {
    Caption(&panel, "Title", TopLeft(Theme::SPACE_L, 18, 400, 44), title, Theme::TYPE_TITLE,
            Theme::TEXT, true);
}

void HeroCard(GameObject& panel, const FeatureScreenDef& def) {
    GameObject* card =
        ShellWidgets::Card(&panel, {.name = "HeroCard", .rect = TopCentre(78, 492, 300)});
    Image* badge = ShellWidgets::Badge(card, "Badge", TopCentre(28, 120, 120), def.badge,
                                       Color::Lerp(def.badge, Theme::TEXT, 0.45f));
    def.icon(badge->gameObject(), "Icon", Centre(0, 0, 0, 0), 66);
    Caption(card, "Heading", TopCentre(164, 440, 40), def.heading, Theme::TYPE_HEADING, Theme::GOLD,
            true, engine::HAlign::Center);
    Caption(card, "Line", TopCentre(208, 430, 70), def.line, Theme::TYPE_BODY, Theme::TEXT_SOFT,
            false, engine::HAlign::Center);
}

void PointRow(GameObject& panel, int index, const char* text) {
    float y = 402 + static_cast<float>(index) * 84;
    GameObject* row = ShellWidgets::Card(
        &panel, {.name = "Point" + std::to_string(index), .rect = TopCentre(y, 492, 70)});
    Image* tick =
        ShellWidgets::Badge(row, "Tick", LeftMiddle(18, 36, 36), Theme::GREEN, Theme::GREEN_DARK);
    Caption(tick->gameObject(), "Glyph", RectDef::Stretch(), "\u2713", 20, Theme::TEXT, true,
            engine::HAlign::Center);
    Caption(row, "Text", RectDef::Stretch({70, 18, 8, 8}), text, 18, Theme::TEXT);
}

void BuildFeatureScreen(GameObject& panel, const FeatureScreenDef& def) {
    ScreenTitle(panel, def.title);
    HeroCard(panel, def);
    for (size_t i = 0; i < def.points.size(); ++i)
        PointRow(panel, static_cast<int>(i), def.points[i]);
}

void BuildTeamPlaceholder(GameObject& panel) {
    BuildFeatureScreen(panel, {"Team",
                               "Your playing XI",
                               "Keep your players confident and fit before every match.",
                               &IconFactory::Jersey,
                               Theme::BLUE,
                               {"Confident players find the boundary more often.",
                                "Treat injuries so nobody misses a match.",
                                "Advertise your team to win more fans."}});
}

void BuildMerchandisePlaceholder(GameObject& panel) {
    BuildFeatureScreen(panel, {"Merchandise",
                               "Your club shop",
                               "Launch products that sell to your fans after every match.",
                               &IconFactory::ShoppingBag,
                               Theme::GREEN_DARK,
                               {"More fans means more sales.", "Advertising lifts every product.",
                                "Launch early and earn after every match."}});
}

void BuildAdvertisingPlaceholder(GameObject& panel) {
    BuildFeatureScreen(panel, {"Advertising",
                               "Campaign board",
                               "Run campaigns on five channels that pay out while you play.",
                               &IconFactory::Megaphone,
                               Theme::BLUE_DARK,
                               {"Campaigns earn even while the game is closed.",
                                "Each channel adds to your product sales.",
                                "A dot on this tab means a board is waiting."}});
}

void BuildTeamAdvertisingPlaceholder(GameObject& panel) {
    BuildFeatureScreen(panel,
                       {"Team Ads",
                        "Make your team famous",
                        "Promote your players to grow your following.",
                        &IconFactory::Megaphone,
                        Theme::BLUE,
                        {"Fans grow with every campaign.", "Famous teams sell more merchandise.",
                         "Campaigns reset after each match."}});
}

void BuildStorePlaceholder(GameObject& panel) {
    BuildFeatureScreen(
        panel, {"Store",
                "Money and fan packs",
                "Top up your club for a quick boost.",
                &IconFactory::ShoppingBag,
                Theme::GOLD_DARK,
                {"Money packs fill your club's account.", "Fan packs grow your following at once.",
                 "Tap your money or fans to come back here."}});
}

void BusinessCard(GameObject& panel, float index, const char* title, const char* line,
                  IconMaker icon, Color badge, std::function<void()> onPress) {
    float y = 232 + index * 94;
    GameObject* card = ShellWidgets::Card(
        &panel, {.name = std::string("Business") + title, .rect = TopCentre(y, 492, 82)});
    Image* circle = ShellWidgets::Badge(card, "Badge", LeftMiddle(14, 56, 56), badge,
                                        Color::Lerp(badge, Theme::TEXT, 0.4f));
    icon(circle->gameObject(), "Icon", Centre(0, 0, 0, 0), 34);
    Caption(card, "Title", TopLeft(84, 12, 340, 30), title, Theme::TYPE_BODY + 2, Theme::TEXT,
            true);
    Caption(card, "Line", TopLeft(84, 42, 360, 28), line, Theme::TYPE_CAPTION + 1,
            Theme::TEXT_SOFT);
    Caption(card, "Chevron", RightMiddle(16, 24, 40), "\u203A", 34, Theme::GOLD, true,
            engine::HAlign::Center);
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = card->Find("Face")->GetComponent<Image>();
    ShellWidgets::ApplyFeedback(*button);
    button->onClick.AddPersistentListener(std::move(onPress));
}

void HubHeader(GameObject& panel) {
    GameObject* hero =
        ShellWidgets::Card(&panel, {.name = "ClubCard", .rect = TopCentre(16, 492, 172)});
    Image* badge =
        ShellWidgets::Badge(hero, "Badge", LeftMiddle(20, 116, 116), Theme::PITCH, Theme::GOLD);
    IconFactory::BatAndBall(badge->gameObject(), "Icon", Centre(0, 0, 0, 0), 84);
    Caption(hero, "Kicker", TopLeft(156, 30, 300, 22), "YOUR CLUB", Theme::TYPE_CAPTION,
            Theme::GOLD, true);
    Caption(hero, "Title", TopLeft(156, 54, 316, 42), "Club HQ", Theme::TYPE_TITLE, Theme::TEXT,
            true);
    Caption(hero, "Line", TopLeft(156, 100, 316, 52),
            "Grow your fans, run your businesses and chase the title.", 17, Theme::TEXT_SOFT);
}

Button* HubPlayButton(GameObject& panel) {
    GameObject* glow = Decoration(&panel, "PlayGlow", TopCentre(584, 430, 108),
                                  Theme::Circle(Theme::GREEN.WithAlpha(0.22f)))
                           ->gameObject();
    glow->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* pulse = glow->AddComponent<PulseEffect>();
    pulse->toScale = 1.1f;
    pulse->fromAlpha = 1;
    pulse->seconds = 1.4f;
    Button* play = ShellWidgets::PillButton(&panel, {.name = Names::PLAY_BUTTON,
                                                     .rect = TopCentre(600, 380, 76),
                                                     .label = "PLAY MATCH",
                                                     .labelSize = 30,
                                                     .onClick = [] { PressTab(2); }});
    Caption(&panel, "PlayLine", TopCentre(692, 460, 26), "Seven matches. Eight nations. One title.",
            Theme::TYPE_CAPTION + 1, Theme::TEXT_MUTED, false, engine::HAlign::Center);
    return play;
}

void BuildHubScreen(GameObject& panel) {
    HubHeader(panel);
    Caption(&panel, "BusinessesLabel", TopLeft(Theme::SPACE_L, 200, 300, 24), "BUSINESSES",
            Theme::TYPE_CAPTION, Theme::TEXT_MUTED, true);
    GameObject* row = UiFactory::CreateUiObject(&panel, "Businesses", TopCentre(232, 540, 200));
    BusinessHubBuilder::BuildBusinessCards(*row);
    BusinessCard(panel, 2.4f, "Merchandise", "Products that sell after every match.",
                 &IconFactory::ShoppingBag, Theme::GREEN_DARK, [] { PressTab(3); });
    HubPlayButton(panel);
}

void BuildAuctionScreen(GameObject& panel) {
    AuctionScreenBuilder::Build(panel);
}

struct ScreenEntry {
    ScreenNames name;
    const char* objectName;
    ScreenBuilder build;
};

// In ScreenNames order: entry k - 1 is screen k.
constexpr std::array<ScreenEntry, 10> SCREENS = {{
    {ScreenNames::TeamSelection, "TeamSelection", &BuildTeamSelectionScreen},
    {ScreenNames::SponsorSelection, "SponsorSelection", &BuildSponsorSelectionScreen},
    {ScreenNames::AuctionScreen, "AuctionScreen", &BuildAuctionScreen},
    {ScreenNames::HUBScreen, "HUBScreen", &BuildHubScreen},
    {ScreenNames::LaunchMerchandiseScreen, "LaunchMerchandiseScreen", &BuildMerchandisePlaceholder},
    {ScreenNames::MerchandiseAdScreen, "MerchandiseAdScreen", &BuildAdvertisingPlaceholder},
    {ScreenNames::TeamManagementScreen, "TeamManagementScreen", &BuildTeamPlaceholder},
    {ScreenNames::TeamAdScreen, "TeamAdScreen", &BuildTeamAdvertisingPlaceholder},
    {ScreenNames::IAPScreen, "IAPScreen", &BuildStorePlaceholder},
    {ScreenNames::MatchProgression, "MatchProgression", &SeasonScreenBuilder::Build},
}};

struct TabDef {
    const char* caption;
    ScreenNames screen;
    IconMaker icon;
};

constexpr std::array<TabDef, 5> TABS = {{
    {"Home", ScreenNames::HUBScreen, &IconFactory::House},
    {"Team", ScreenNames::TeamManagementScreen, &IconFactory::Jersey},
    {"Season", ScreenNames::MatchProgression, &IconFactory::Trophy},
    {"Merch", ScreenNames::LaunchMerchandiseScreen, &IconFactory::ShoppingBag},
    {"Ads", ScreenNames::MerchandiseAdScreen, &IconFactory::Megaphone},
}};

size_t ScreenIndex(ScreenNames name) {
    return static_cast<size_t>(name) - 1;
}

void BuildBackground(GameObject* canvas) {
    Decoration(canvas, "Background", RectDef::Stretch(),
               {.fill = Theme::BACKGROUND_TOP, .bottomFill = Theme::BACKGROUND_BOTTOM});
    Decoration(canvas, "Outfield", BottomCentre(-300, 900, 620),
               Theme::Circle(Theme::PITCH.WithAlpha(0.14f)));
}

std::vector<GameObject*> BuildScreens(GameObject* canvas) {
    GameObject* area = UiFactory::CreateUiObject(
        canvas, Names::SCREENS,
        RectDef::Stretch({0, 0, Theme::TOP_BAR_HEIGHT, Theme::NAV_BAR_HEIGHT}));
    std::vector<GameObject*> screens;
    for (const ScreenEntry& entry : SCREENS) {
        GameObject* panel = UiFactory::CreateUiObject(area, entry.objectName, RectDef::Stretch());
        entry.build(*panel);
        // A first run opens on the nation choice; later arrivals switch to their screen.
        panel->SetActive(entry.name == ScreenNames::TeamSelection);
        screens.push_back(panel);
    }
    return screens;
}

Button* StatPill(GameObject* bar, const char* name, float x, float width) {
    GameObject* pill = UiFactory::CreateUiObject(bar, name, TopLeft(x, 16, width, 60));
    Decoration(pill, "Shadow",
               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 3}, .size = {0, 0}},
               Theme::Shadow(30));
    engine::Sprite face = Theme::Rounded(Theme::PILL, 30);
    face.outlineWidth = Theme::OUTLINE;
    face.outlineColor = Theme::BAR_EDGE;
    Image* faceImage = UiFactory::CreatePanel(pill, {.name = "Face", .sprite = face});
    auto* button = pill->AddComponent<Button>();
    button->targetGraphic = faceImage;
    ShellWidgets::ApplyFeedback(*button);
    Image* plus =
        ShellWidgets::Badge(pill, "Plus", RightMiddle(8, 28, 28), Theme::GREEN, Theme::GREEN_DARK);
    Caption(plus->gameObject(), "Glyph", RectDef::Stretch(), "+", 22, Theme::TEXT, true,
            engine::HAlign::Center);
    return button;
}

Text* StatText(GameObject* pill, const char* name, const char* text) {
    Text* label = Caption(pill, name, RectDef::Stretch({66, 40, 4, 4}), text, Theme::TYPE_NUMBER,
                          Theme::TEXT, true);
    label->wrap = false;
    label->lineSpacing = 0.9f;
    return label;
}

void BindStore(Button& button, Ref<GameObject> store) {
    button.onClick.AddPersistentListener([store] {
        if (MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance())
            bar->UpdateButtonSizes(0);
        if (store)
            store->SetActive(true);
    });
}

void MoneyIcons(TopBarController& topBar, GameObject* pill) {
    GameObject* holder = UiFactory::CreateUiObject(pill, "MoneyIcon", LeftMiddle(6, 52, 52));
    topBar.MoneyBaseStack = IconFactory::Coin(holder, "MoneyBaseStack", Centre(0, 0, 0, 0), 50);
    Image* note = IconFactory::Banknote(holder, "MoneyFallingStack", Centre(0, 0, 0, 0), 40);
    auto* group = note->gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    note->gameObject()->SetActive(false);
    topBar.MoneyFallingStack = group;
}

void BuildTopBar(GameObject* store, Ref<DialogBox> settings, Ref<GameObject> settingsPanel) {
    GameObject* root = UiFactory::CreateCanvas("TopBarCanvas", Theme::LAYER_TOP_BAR)->gameObject();
    auto* topBar = root->AddComponent<TopBarController>();
    GameObject* bar = UiFactory::CreateUiObject(
        root, Names::TOP_BAR, TopLeft(0, 0, engine::UI_WIDTH, Theme::TOP_BAR_HEIGHT));
    topBar->topBarCanvas = bar;
    bar->SetActive(false);
    Decoration(bar, "Shadow", TopLeft(0, 4, engine::UI_WIDTH, Theme::TOP_BAR_HEIGHT),
               {.fill = Theme::SHADOW});
    Decoration(bar, "Background", RectDef::Stretch(),
               {.fill = Theme::BAR, .bottomFill = Theme::BAR});
    Decoration(bar, "Edge", TopLeft(0, Theme::TOP_BAR_HEIGHT - 2, engine::UI_WIDTH, 2),
               {.fill = Theme::BAR_EDGE});
    Button* money = StatPill(bar, Names::MONEY_BUTTON, 12, 218);
    MoneyIcons(*topBar, money->gameObject());
    topBar->moneyTextField = StatText(money->gameObject(), Names::MONEY_TEXT, "$0");
    Button* fans = StatPill(bar, Names::FANS_BUTTON, 242, 196);
    IconFactory::Fans(fans->gameObject(), "FansIcon", LeftMiddle(10, 48, 48), 48);
    topBar->fansTextField = StatText(fans->gameObject(), Names::FANS_TEXT, "0");
    BindStore(*money, store);
    BindStore(*fans, store);
    Button* gear = ShellWidgets::RoundButton(bar, Names::SETTINGS_BUTTON, TopLeft(468, 18, 58, 58),
                                             Theme::SLATE, Theme::SLATE_DARK);
    IconFactory::Gear(gear->gameObject(), "Icon", Centre(0, 0, 0, 0), 34);
    gear->onClick.AddPersistentListener([settings, settingsPanel] {
        if (settings)
            settings->Open(settingsPanel.Get());
    });
}

struct TabParts {
    Button* button;
    Image* icon;
    Text* caption;
};

TabParts Tab(GameObject* bar, size_t i, const MainMenuNavigationBar& nav) {
    float cell = engine::UI_WIDTH / static_cast<float>(TABS.size());
    float x = cell * (static_cast<float>(i) + 0.5f) - engine::UI_WIDTH / 2;
    GameObject* object = UiFactory::CreateUiObject(bar, Names::TAB_PREFIX + std::to_string(i),
                                                   Centre(x, 2, cell - 26, 80));
    Image* face = object->AddComponent<Image>();
    face->sprite = nav.defaultSprite;
    auto* button = object->AddComponent<Button>();
    ShellWidgets::ApplyFeedback(*button);
    Image* icon = TABS[i].icon(object, "Icon", Centre(0, 0, 0, 0), 40);
    Text* caption = Caption(object, "Caption", BottomCentre(4, cell - 26, 22), TABS[i].caption, 15,
                            Theme::TEXT_DARK, true, engine::HAlign::Center);
    caption->gameObject()->SetActive(false);
    return {button, icon, caption};
}

void Notification(MainMenuNavigationBar& nav, GameObject* tab) {
    RectDef at = RectDef::At({1, 0}, {-6, 6}, {20, 20});
    at.pivot = {0.5f, 0.5f};
    Image* flash = Decoration(tab, Names::NOTIFICATION_FLASH, at, Theme::Circle(Theme::RED));
    flash->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    flash->gameObject()->AddComponent<PulseEffect>();
    engine::Sprite dot = Theme::Circle(Theme::RED);
    dot.outlineWidth = 3;
    dot.outlineColor = Theme::TEXT;
    Image* circle = Decoration(tab, Names::NOTIFICATION_DOT, at, dot);
    nav.MerchAdNotification_Flash = flash->gameObject();
    nav.MerchAdNotification_Circle = circle->gameObject();
    flash->gameObject()->SetActive(false);
    circle->gameObject()->SetActive(false);
}

// The look of the selected tab, as the menu opens on the home hub.
void ShowSelected(MainMenuNavigationBar& nav, const TabParts& tab) {
    tab.button->transform()->SetLocalScale(
        {MainMenuNavigationBar::SELECTED_SCALE, MainMenuNavigationBar::SELECTED_SCALE, 1});
    tab.button->GetComponent<Image>()->sprite = nav.selectedSprite;
    IconFactory::SetTint(*tab.icon, MainMenuNavigationBar::ICON_SELECTED);
    tab.icon->transform()->SetLocalPosition({0, MainMenuNavigationBar::ICON_RAISED_Y, 0});
    tab.caption->gameObject()->SetActive(true);
}

void BindTab(Button& button, int index, Ref<GameObject> screen) {
    button.onClick.AddPersistentListener([index, screen] {
        if (MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance()) {
            bar->UpdateButtonSizes(index);
        }
        if (screen)
            screen->SetActive(true);
    });
}

GameObject* BuildNavigationBar(const std::vector<GameObject*>& screens) {
    GameObject* root =
        UiFactory::CreateCanvas("NavigationCanvas", Theme::LAYER_NAVIGATION)->gameObject();
    auto* nav = root->AddComponent<MainMenuNavigationBar>();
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
    Decoration(bar, "Shadow", TopLeft(0, -5, engine::UI_WIDTH, 6), {.fill = Theme::SHADOW});
    Decoration(bar, "Background", RectDef::Stretch(),
               {.fill = Theme::BAR, .bottomFill = Theme::BACKGROUND_BOTTOM});
    Decoration(bar, "Edge", TopLeft(0, 0, engine::UI_WIDTH, 2), {.fill = Theme::BAR_EDGE});
    for (size_t i = 0; i < TABS.size(); ++i) {
        TabParts tab = Tab(bar, i, *nav);
        nav->MenuButtons.push_back(tab.button);
        nav->MenuIcons.push_back(tab.icon);
        nav->MenuButtonNames.push_back(tab.caption);
        BindTab(*tab.button, static_cast<int>(i), screens[ScreenIndex(TABS[i].screen)]);
        if (i == 0)
            ShowSelected(*nav, tab);
    }
    Button* ads = nav->MenuButtons[MainMenuNavigationBar::ADVERTISING_TAB].Get();
    nav->MerchandiseAdsButton_FromMenuNavigationBar = ads;
    Notification(*nav, ads->gameObject());
    return bar;
}

void SoundRow(GameObject* card, float y, const char* label, bool music) {
    Caption(card, std::string(label) + "Label", TopLeft(32, y, 240, 44), label, Theme::TYPE_BODY,
            Theme::TEXT, true);
    engine::Sprite on = Theme::Pill(Theme::GREEN, Theme::GREEN_DARK, 44);
    engine::Sprite off = Theme::Pill(Theme::SLATE_DARK, Theme::SLATE_DARK, 44);
    Button* toggle =
        ShellWidgets::PillButton(card, {.name = music ? "MusicToggle" : "SfxToggle",
                                        .rect = RectDef::At({1, 0}, {-32, y}, {108, 44}),
                                        .label = music ? "\u266B" : "\u266A",
                                        .labelSize = 24});
    auto* handler = toggle->gameObject()->AddComponent<UISoundHandler>();
    handler->soundOnSprite = on;
    handler->soundOffSprite = off;
    handler->showsMusic = music;
    handler->selfSprite = toggle->gameObject()->Find("Face")->GetComponent<Image>();
    Ref<UISoundHandler> ref(handler);
    toggle->onClick.AddPersistentListener([ref, music] {
        if (!ref)
            return;
        if (music) {
            ref->ToggleBGM();
        } else {
            ref->ToggleSFX();
        }
    });
}

void SettingsButtons(GameObject* card, Ref<MainMenuController> menu, Ref<DialogBox> box,
                     Ref<GameObject> panel) {
    ShellWidgets::PillButton(card, {.name = "PortalButton",
                                    .rect = TopCentre(212, 360, 58),
                                    .label = "More Games",
                                    .style = ButtonStyle::Gold,
                                    .onClick = [menu] {
                                        if (menu)
                                            menu->OpenGamesPortal();
                                    }});
    ShellWidgets::PillButton(card, {.name = "SimulationButton",
                                    .rect = TopCentre(284, 360, 50),
                                    .label = "Match Simulation",
                                    .style = ButtonStyle::Secondary,
                                    .labelSize = 19,
                                    .onClick = [menu] {
                                        if (menu)
                                            menu->AskToLoadSimulation();
                                    }});
    ShellWidgets::PillButton(card, {.name = "SettingsDone",
                                    .rect = BottomCentre(24, 220, 56),
                                    .label = "Done",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [box, panel] {
                                        if (box)
                                            box->Close(panel.Get());
                                    }});
}

struct SettingsParts {
    Ref<DialogBox> box;
    Ref<GameObject> panel;
};

SettingsParts BuildSettings(Ref<MainMenuController> menu) {
    GameObject* root =
        UiFactory::CreateCanvas("SettingsCanvas", Theme::LAYER_POPUPS - 1)->gameObject();
    auto* box = root->AddComponent<DialogBox>();
    box->openStyle = PopStyle::custom;
    box->closeStyle = PopStyle::custom;
    box->SetFade = FadeStyle::Both;
    box->FadeLength = 0.2f;
    GameObject* panel = UiFactory::CreateUiObject(root, Names::SETTINGS_PANEL, RectDef::Stretch());
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0;
    UiFactory::CreatePanel(panel, {.name = "Backdrop", .sprite = {.fill = Theme::BLOCKER}});
    GameObject* card =
        ShellWidgets::Card(panel, {.name = "SettingsCard", .rect = Centre(0, 0, 452, 430)});
    Caption(card, "Header", TopCentre(22, 400, 44), "Settings", Theme::TYPE_HEADING + 2,
            Theme::GOLD, true, engine::HAlign::Center);
    Decoration(card, "Divider", TopCentre(74, 388, 2), {.fill = Theme::CARD_OUTLINE});
    SoundRow(card, 92, "Sound effects", false);
    SoundRow(card, 148, "Music", true);
    SettingsButtons(card, menu, box, panel);
    panel->SetActive(false);
    return {box, panel};
}

Button* DialogButton(GameObject* row, const char* name, const char* label, ButtonStyle style,
                     float width) {
    Button* button = ShellWidgets::PillButton(
        row, {.name = name, .rect = Centre(0, 0, width, 58), .label = label, .style = style});
    auto* element = button->gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = 58;
    return button;
}

GameObject* ButtonRow(GameObject* card) {
    GameObject* row = UiFactory::CreateUiObject(card, "Buttons", BottomCentre(26, 428, 58));
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row;
}

GameObject* BoxCard(GameObject* root, const char* name, float height) {
    GameObject* card =
        ShellWidgets::Card(root, {.name = name, .rect = Centre(0, -10, 472, height)});
    Decoration(card, "Ribbon", TopCentre(-20, 92, 40),
               Theme::Pill(Theme::GOLD, Theme::GOLD_DARK, 40));
    IconFactory::Coin(card->Find("Ribbon"), "Coin", Centre(0, 0, 0, 0), 30);
    card->SetActive(false);
    return card;
}

void BuildDialogBox(PopupController& popup, GameObject* root) {
    GameObject* card = BoxCard(root, Names::DIALOG_BOX, 310);
    popup.dialogCanvas = card;
    popup.DisplayDBHeaderMessageText =
        Caption(card, "DialogHeader", TopCentre(32, 420, 40), "", Theme::TYPE_HEADING, Theme::GOLD,
                true, engine::HAlign::Center);
    popup.dialogMessage = Caption(card, "DialogMessage", RectDef::Stretch({32, 32, 84, 98}), "",
                                  Theme::TYPE_BODY + 1, Theme::TEXT, false, engine::HAlign::Center);
    popup.dialogMessage->verticalAlignment = engine::VAlign::Middle;
    GameObject* row = ButtonRow(card);
    Ref<PopupController> self(&popup);
    auto close = [self] {
        if (self)
            self->ToggleOffDisplayDialog();
    };
    Button* store = DialogButton(row, "StoreButton", "Store", ButtonStyle::Gold, 128);
    popup.iAPButton = store->gameObject();
    popup.WatchAdsDialogBoxButton =
        DialogButton(row, "WatchAdButton", "Watch Ad", ButtonStyle::Primary, 156);
    popup.GeneralCloseDialogBoxButton =
        DialogButton(row, "CloseButton", "OK", ButtonStyle::Blue, 200);
    popup.WatchAdsCloseDialogBoxButton =
        DialogButton(row, "NoThanksButton", "Close", ButtonStyle::Secondary, 128);
    popup.NoAdAvailableCloseDialogBoxButton =
        DialogButton(row, "NoAdCloseButton", "OK", ButtonStyle::Blue, 200);
    for (Button* button :
         {popup.GeneralCloseDialogBoxButton.Get(), popup.WatchAdsCloseDialogBoxButton.Get(),
          popup.NoAdAvailableCloseDialogBoxButton.Get()}) {
        button->onClick.AddPersistentListener(close);
    }
    popup.NoAdAvailableCloseDialogBoxButton->gameObject()->SetActive(false);
}

void BuildConfirmationBox(PopupController& popup, GameObject* root) {
    GameObject* card = BoxCard(root, Names::CONFIRMATION_BOX, 390);
    popup.confirmationCanvas = card;
    popup.ConfirmationDBHeaderMessageText =
        Caption(card, "ConfirmationHeader", TopCentre(32, 420, 40), "", Theme::TYPE_HEADING,
                Theme::GOLD, true, engine::HAlign::Center);
    Image* picture = Decoration(card, "ConfirmationPicture", TopCentre(84, 104, 104), {});
    picture->gameObject()->SetActive(false);
    popup.ImageToShow = picture;
    popup.DefaultMessagePosition = {0, -6};
    popup.MessagePositionWhenImageIsOn = {0, 52};
    Text* message = Caption(card, "ConfirmationMessage", Centre(0, -6, 420, 112), "",
                            Theme::TYPE_BODY + 1, Theme::TEXT, false, engine::HAlign::Center);
    message->verticalAlignment = engine::VAlign::Middle;
    popup.confirmationMessage = message;
    GameObject* row = ButtonRow(card);
    Ref<PopupController> self(&popup);
    Button* negative = DialogButton(row, "NegativeButton", "No", ButtonStyle::Secondary, 200);
    negative->onClick.AddPersistentListener([self] {
        if (self)
            self->NegativeResponse();
    });
    Button* positive = DialogButton(row, "PositiveButton", "Yes", ButtonStyle::Primary, 200);
    positive->onClick.AddPersistentListener([self] {
        if (self)
            self->PositiveResponse();
    });
    popup.NegativeReponseButton = negative;
    popup.PositiveReponseButton = positive;
    popup.negativeResponseMessageText = negative->gameObject()->Find("Label")->GetComponent<Text>();
    popup.positiveResponseMessageText = positive->gameObject()->Find("Label")->GetComponent<Text>();
}

void BuildPopups() {
    GameObject* root =
        UiFactory::CreateCanvas(Names::POPUP_CANVAS, Theme::LAYER_POPUPS)->gameObject();
    auto* popup = root->AddComponent<PopupController>();
    Image* blocker = UiFactory::CreatePanel(
        root, {.name = Names::BLOCKING_PANEL, .sprite = {.fill = Theme::BLOCKER}});
    blocker->gameObject()->SetActive(false);
    popup->blockingPanel = blocker->gameObject();
    BuildDialogBox(*popup, root);
    BuildConfirmationBox(*popup, root);
}

void BuildParticles() {
    GameObject* root =
        UiFactory::CreateCanvas(Names::PARTICLE_CANVAS, Theme::LAYER_PARTICLES)->gameObject();
    auto* particles = root->AddComponent<UIParticleFXManager>();
    particles->MoneyStackFallingDownPFX = ParticleTemplates::MoneyStackFallingDown();
    particles->NotesBlastAndFallPFX = ParticleTemplates::NotesBlastAndFall();
    particles->CoinBlastAndFallPFX = ParticleTemplates::CoinBlastAndFall();
    particles->MoneyStackFlyingUpPFX = ParticleTemplates::MoneyStackFlyingUp();
    particles->FollowersStackFlyingUpPFX = ParticleTemplates::FollowersStackFlyingUp();
}

UIOverseerEngine* BuildManagers() {
    GameObject* managers = GameObject::Create("MenuManagers");
    managers->AddComponent<UIAnimationManager>();
    auto* club = managers->AddComponent<UIOverseerEngine>();
    auto* sound = managers->AddComponent<SoundManager>();
    if (const SoundLibrary* library = SoundLibrary::ForCurrentDevice())
        library->Wire(*sound);
    return club;
}

Ref<MainMenuController> BuildMenuCanvas(std::vector<GameObject*>& screens) {
    GameObject* canvas =
        UiFactory::CreateCanvas(Names::MENU_CANVAS, Theme::LAYER_SCREENS)->gameObject();
    BuildBackground(canvas);
    screens = BuildScreens(canvas);
    auto* menu = canvas->AddComponent<MainMenuController>();
    GameObject* hub = screens[ScreenIndex(ScreenNames::HUBScreen)];
    menu->playButton = hub->Find(Names::PLAY_BUTTON)->GetComponent<Button>();
    if (const ServiceSettings* settings = ServiceSettings::Find()) {
        menu->portalAddress = settings->portalAddress;
    }
    return menu;
}

}  // namespace

void BuildMenuScene(engine::Scene&) {
    UIOverseerEngine* club = BuildManagers();
    std::vector<GameObject*> screens;
    Ref<MainMenuController> menu = BuildMenuCanvas(screens);
    GameObject* navigationBar = BuildNavigationBar(screens);
    SettingsParts settings = BuildSettings(menu);
    BuildTopBar(screens[ScreenIndex(ScreenNames::IAPScreen)], settings.box, settings.panel);
    BuildPopups();
    BuildParticles();
    CurtainBuilder::Build(true);
    // Last, so the tutorial starts after the screens it points at.
    TutorialOverlayRefs tutorial =
        BuildTutorialOverlay({.screens = screens, .navigationBar = navigationBar});
    club->mainMenu = screens[ScreenIndex(ScreenNames::HUBScreen)];
    club->navigationBarContainer = navigationBar;
    club->tutorialController = tutorial.tutorialManager;
    // Hidden until a nation is chosen or a saved club arrives.
    navigationBar->SetActive(false);
}
