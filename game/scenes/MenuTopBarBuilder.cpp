// The top bar's layout: the money and fans pills that open the store, and the settings button.
#include "game/scenes/MenuTopBarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/MenuScene.h"
#include "game/services/IAPManager.h"
#include "game/ui/DialogBox.h"
#include "game/ui/IconFactory.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/TopBarController.h"

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using engine::UiFactory;
using Names = MenuSceneNames;

namespace {

// Builds the bar under a canvas root that holds the TopBarController, and fills the controller's
// fields with the bar, the two number texts and the money icons it works on. A pill is put
// together in steps: this function makes the clickable body, other helpers add icon and number,
// and BindStore ties the click to one of the store's methods. The handlers test their store or
// dialog box when clicked, so a missing one makes the click do nothing. The bar is hidden before
// its contents are added, while the root stays active.
Button* StatPill(GameObject* bar, const char* name, float x, float width) {
    GameObject* pill = UiFactory::CreateUiObject(bar, name, RectDef::TopLeft({x, 16}, {width, 60}));
    // The shadow fills the pill but is shifted by 3, so a thin edge of it shows past the face that
    // is created over it.
    ShellWidgets::Decoration(
        pill, "Shadow",
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 3}, .size = {0, 0}},
        Theme::Shadow(30));
    // A radius of 30 is half the pill's height of 60, which makes the ends full half circles.
    engine::Sprite face = Theme::Rounded(Theme::PILL, 30);
    face.outlineWidth = Theme::OUTLINE;
    face.outlineColor = Theme::BAR_EDGE;
    Image* faceImage = UiFactory::CreatePanel(pill, {.name = "Face", .sprite = face});
    auto* button = pill->AddComponent<Button>();
    button->targetGraphic = faceImage;
    ShellWidgets::ApplyFeedback(*button);
    Image* plus = ShellWidgets::Badge(pill, "Plus", RectDef::RightMiddle({8, 0}, {28, 28}),
                                      Theme::GREEN, Theme::GREEN_DARK);
    ShellWidgets::Caption(plus->gameObject(), "Glyph", RectDef::Stretch(), "+", 22, Theme::TEXT,
                          true, engine::HAlign::Center);
    return button;
}

// The left inset of 66 clears the icon: the money holder covers 6 to 58 and the fans icon 10 to
// 58, so 8 units stay free. The right inset of 40 leaves room for the plus badge, which is 28
// wide.
Text* StatText(GameObject* pill, const char* name, const char* text) {
    Text* label = ShellWidgets::Caption(pill, name, RectDef::Stretch({66, 40, 4, 4}), text,
                                        Theme::TYPE_NUMBER, Theme::TEXT, true);
    // A long figure stays on its line instead of folding inside the pill.
    label->wrap = false;
    label->lineSpacing = 0.9f;
    return label;
}

// The member pointer lets one helper serve both pills. With an empty `store` the listener is still
// added, but its click does nothing.
void BindStore(Button& button, Ref<IAPManager> store, void (IAPManager::*open)()) {
    button.onClick.AddPersistentListener([store, open] {
        if (store)
            (store.Get()->*open)();
    });
}

// The coin and the banknote share one holder and both sit at its centre, so the note lies over the
// coin when it is shown.
void MoneyIcons(TopBarController& topBar, GameObject* pill) {
    GameObject* holder =
        UiFactory::CreateUiObject(pill, "MoneyIcon", RectDef::LeftMiddle({6, 0}, {52, 52}));
    topBar.MoneyBaseStack =
        IconFactory::Coin(holder, "MoneyBaseStack", RectDef::Centre({0, 0}, {0, 0}), 50);
    Image* note =
        IconFactory::Banknote(holder, "MoneyFallingStack", RectDef::Centre({0, 0}, {0, 0}), 40);
    // The group gives the controller one handle on the note's opacity, and with raycasts off the
    // note cannot take clicks meant for the pill.
    auto* group = note->gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    note->gameObject()->SetActive(false);
    topBar.MoneyFallingStack = group;
}

}  // namespace

void MenuTopBarBuilder::Build(GameObject* store, Ref<DialogBox> settings,
                              Ref<GameObject> settingsPanel) {
    GameObject* root = UiFactory::CreateCanvas("TopBarCanvas", Theme::LAYER_TOP_BAR)->gameObject();
    auto* topBar = root->AddComponent<TopBarController>();
    GameObject* bar = UiFactory::CreateUiObject(
        root, Names::TOP_BAR, RectDef::TopLeft({0, 0}, {engine::UI_WIDTH, Theme::TOP_BAR_HEIGHT}));
    topBar->topBarCanvas = bar;
    // Switching off the bar and not the root keeps the controller's own object active, so it can
    // show the bar later.
    bar->SetActive(false);
    // Same size as the bar but 4 lower, so only a strip of 4 shows beneath the background.
    ShellWidgets::Decoration(bar, "Shadow",
                             RectDef::TopLeft({0, 4}, {engine::UI_WIDTH, Theme::TOP_BAR_HEIGHT}),
                             {.fill = Theme::SHADOW});
    ShellWidgets::Decoration(bar, "Background", RectDef::Stretch(),
                             {.fill = Theme::BAR, .bottomFill = Theme::BAR});
    ShellWidgets::Decoration(
        bar, "Edge", RectDef::TopLeft({0, Theme::TOP_BAR_HEIGHT - 2}, {engine::UI_WIDTH, 2}),
        {.fill = Theme::BAR_EDGE});
    // Along the bar the money pill covers 12 to 230, the fans pill 242 to 438 and the settings
    // button 468 to 526. Widening one means moving those to its right.
    Button* money = StatPill(bar, Names::MONEY_BUTTON, 12, 218);
    MoneyIcons(*topBar, money->gameObject());
    topBar->moneyTextField = StatText(money->gameObject(), Names::MONEY_TEXT, "$0");
    Button* fans = StatPill(bar, Names::FANS_BUTTON, 242, 196);
    IconFactory::Fans(fans->gameObject(), "FansIcon", RectDef::LeftMiddle({10, 0}, {48, 48}), 48);
    topBar->fansTextField = StatText(fans->gameObject(), Names::FANS_TEXT, "0");
    // A null `store` gives an empty Ref, so the bar can be built without a store screen.
    Ref<IAPManager> shop(store ? store->GetComponent<IAPManager>() : nullptr);
    BindStore(*money, shop, &IAPManager::ShowMoneyPanel);
    BindStore(*fans, shop, &IAPManager::ShowFollowersPanel);
    Button* gear = ShellWidgets::RoundButton(bar, Names::SETTINGS_BUTTON,
                                             RectDef::TopLeft({468, 18}, {58, 58}), Theme::SLATE,
                                             Theme::SLATE_DARK);
    IconFactory::Gear(gear->gameObject(), "Icon", RectDef::Centre({0, 0}, {0, 0}), 34);
    // The box is tested and the panel is handed over as it is, so both should come from the same
    // MenuSettingsParts.
    gear->onClick.AddPersistentListener([settings, settingsPanel] {
        if (settings)
            settings->Open(settingsPanel.Get());
    });
}
