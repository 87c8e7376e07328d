// Building the merchandise catalogue and a product's advertising panel.
#include "game/scenes/MerchandiseScreenBuilder.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/business/MerchAdCardController.h"
#include "game/business/MerchandiseAdvertisingController.h"
#include "game/business/MerchandiseArt.h"
#include "game/business/MerchandiseController.h"
#include "game/roster/Merchandise.h"
#include "game/scenes/BusinessScreenParts.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"

#include <array>
#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = MerchandiseScreenNames;
using Parts = BusinessScreenParts;

namespace {

// The content's width, shared by the product card and the channel cards. Six tabs at a step of 80
// need 480, so they just fit.
constexpr float WIDTH = 492;
constexpr float TAB_TOP = 88;
constexpr float TAB_SIZE = 62;
constexpr float TAB_STEP = 80;
// The heights below follow from each other: tabs 88 to 150, their captions 154 to 174, card 186 to
// 606, action button 626 to 692. Changing one means checking the next.
constexpr float CARD_TOP = 186;
constexpr float CARD_HEIGHT = 420;
constexpr float TAB_ICON_SIZE = 44;
constexpr float PICTURE_SIZE = 132;
constexpr float ARROW_SIZE = 58;
constexpr float ACTION_TOP = 626;
constexpr float ACTION_HEIGHT = 66;
constexpr float AD_CARD_HEIGHT = 112;
constexpr float AD_CARD_STEP = 122;
// In category order: entry i captions the tab whose icon is MerchandiseKind i and whose click
// selects category i + 1. Reordering the captions alone would mislabel the tabs.
constexpr std::array<const char*, 6> CATEGORY_CAPTIONS = {"Bats", "Balls",   "Gloves",
                                                          "Caps", "Jerseys", "Shades"};

// A click that reaches the controller only while it lives.
template <typename T, typename Fn>
std::function<void()> On(T* target, Fn fn) {
    // The closure owns its copy of `fn` and a Ref made from the raw pointer. The test comes before
    // the dereference, so a late click does nothing.
    return [ref = Ref<T>(target), fn] {
        if (ref)
            fn(*ref);
    };
}

// Makes one tab per category and hands its face and icon to the controller. Faces go into fixed
// slots but icons are appended, so a second call on the same screen would leave twelve icons for
// six tabs.
void Tabs(GameObject& panel, MerchandiseController& screen, MerchandiseArt& art) {
    for (int i = 0; i < 6; ++i) {
        // Offsets are taken from the panel's middle: tab 0 stands at (0 - 2.5) * 80 = -200, tabs 2
        // and 3 at -40 and 40, and tab 5 at 200.
        const float x = (static_cast<float>(i) - 2.5f) * TAB_STEP;
        engine::Button* tab = ShellWidgets::RoundButton(
            &panel, Names::CATEGORY_TAB + std::to_string(i + 1),
            RectDef::TopCentre({x, TAB_TOP}, {TAB_SIZE, TAB_SIZE}), Theme::TEXT, Theme::TEXT_SOFT);
        // The face is the part that gets tinted, so the controller receives its image. If no child
        // has that name, the slot is null and the icon goes on the tab itself, which keeps icon i
        // in step with tab i.
        engine::GameObject* face = tab->gameObject()->Find("Face");
        screen.categoryButtons[static_cast<size_t>(i)] =
            face ? face->GetComponent<engine::Image>() : nullptr;
        screen.categoryButtonIcons.emplace_back(engine::UiFactory::CreatePanel(
            face ? face : tab->gameObject(),
            {.name = "Icon",
             .rect = RectDef::At({0.5f, 0.5f}, {}, {TAB_ICON_SIZE, TAB_ICON_SIZE}),
             .sprite = art.Icon(static_cast<MerchandiseKind>(i)),
             .raycastTarget = false}));
        // The caption belongs to the panel, not to the tab, and is one full step wide, so
        // neighbouring captions meet without overlapping.
        Parts::Label(&panel, "TabCaption" + std::to_string(i + 1),
                     RectDef::TopCentre({x, TAB_TOP + TAB_SIZE + 4}, {TAB_STEP, 20}),
                     CATEGORY_CAPTIONS[static_cast<size_t>(i)], Theme::TYPE_CAPTION,
                     Theme::TEXT_SOFT, true);
        // Categories count from 1 while the arrays here count from 0. `i` is captured by value, so
        // each tab keeps its own number after the loop has moved on.
        tab->onClick.AddPersistentListener(
            On(&screen, [i](MerchandiseController& s) { s.CategorySelection(i + 1); }));
    }
    // The faces are white, so the tints are the tabs' colours.
    screen.buttonSelectedColor = Theme::GOLD_DARK;
    screen.buttonUnSelectedColor = Theme::SLATE;
}

// One round button level with the picture; `x` is its middle, measured from the card's middle.
void Arrow(GameObject* card, const char* name, float x, const char* glyph,
           std::function<void()> click) {
    // Centres the arrow on the picture's height: 24 + (132 - 58) / 2 = 61, so it spans 61 to 119
    // and its middle, 90, is also the picture's.
    engine::Button* button = ShellWidgets::RoundButton(
        card, name,
        RectDef::TopCentre({x, 24 + (PICTURE_SIZE - ARROW_SIZE) / 2}, {ARROW_SIZE, ARROW_SIZE}),
        Theme::BLUE, Theme::BLUE_DARK);
    Parts::Label(button->gameObject(), "Glyph", RectDef::Stretch({0, 0, 0, 6}), glyph, 40,
                 Theme::TEXT, true);
    button->onClick.AddPersistentListener(std::move(click));
}

// Two texts side by side make the table: fixed captions on the left, the controller's figures on
// the right.
void Figures(GameObject* card, MerchandiseController& screen) {
    GameObject* box = engine::UiFactory::CreatePanel(
                          card, {.name = "FiguresBox",
                                 .rect = RectDef::TopCentre({0, 222}, {436, 180}),
                                 .sprite = Theme::Rounded(Theme::CARD_INSET, Theme::RADIUS_SMALL),
                                 .raycastTarget = false})
                          ->gameObject();
    // One text holds the five captions, a line each. The figures must therefore be written as five
    // lines in this same order, and both texts must keep the same size and the same top and bottom
    // insets, or the rows drift apart.
    Parts::Label(box, "Captions", RectDef::Stretch({18, 220, 10, 10}),
                 "Product\nLaunch cost\nPer unit sold\nAdvertising reach\nSales per match",
                 Theme::TYPE_BODY - 2, Theme::TEXT_MUTED, true, engine::HAlign::Left);
    screen.dataDisplayField =
        Parts::Label(box, Names::FIGURES, RectDef::Stretch({210, 18, 10, 10}), "",
                     Theme::TYPE_BODY - 2, Theme::GOLD, true, engine::HAlign::Right);
}

// Makes the longer description that covers the card, and the button that shows and hides it. It
// must run after the card's other parts, since later siblings are drawn on top.
void Details(GameObject* card, MerchandiseController& screen) {
    GameObject* details =
        engine::UiFactory::CreatePanel(card, {.name = Names::DETAILS,
                                              .rect = RectDef::Stretch({12, 12, 12, 12}),
                                              .sprite = Theme::Rounded(Theme::CARD_INSET, 16)})
            ->gameObject();
    screen.dataDisplayFieldVerbose =
        Parts::Label(details, "Text", RectDef::Stretch({22, 22, 18, 18}), "", Theme::TYPE_BODY - 3,
                     Theme::TEXT, false, engine::HAlign::Left);
    details->SetActive(false);
    // Made after the details so that it stays above them: the same button that opens them has to
    // be reachable to close them again. Its left edge is 492 - 56 = 436, which leaves 12 on the
    // right.
    engine::Button* info = ShellWidgets::RoundButton(card, Names::INFO_BUTTON,
                                                     RectDef::TopLeft({WIDTH - 56, 10}, {44, 44}),
                                                     Theme::SLATE, Theme::SLATE_DARK);
    Parts::Label(info->gameObject(), "Glyph", RectDef::Stretch(), "i", 24, Theme::TEXT, true);
    // The object's own active state is the only record of whether the details are shown, so there
    // is no flag to keep in step with it.
    info->onClick.AddPersistentListener([shown = Ref<GameObject>(details)] {
        if (shown)
            shown->SetActive(!shown->activeSelf());
    });
}

// Fills the product's card from back to front, handing the controller the fields it needs for
// showing a product.
void Card(GameObject& panel, MerchandiseController& screen) {
    GameObject* card = ShellWidgets::Card(
        &panel,
        {.name = Names::CARD, .rect = RectDef::TopCentre({0, CARD_TOP}, {WIDTH, CARD_HEIGHT})});
    // Drawn before the picture and 20 larger, so a rim of 10 shows on each side; the top is 14
    // instead of 24 for the same reason.
    engine::UiFactory::CreatePanel(
        card, {.name = "PictureGlow",
               .rect = RectDef::TopCentre({0, 14}, {PICTURE_SIZE + 20, PICTURE_SIZE + 20}),
               .sprite = Theme::Circle(Theme::GOLD.WithAlpha(0.12f)),
               .raycastTarget = false});
    engine::Image* picture = engine::UiFactory::CreatePanel(
        card, {.name = Names::PICTURE,
               .rect = RectDef::TopCentre({0, 24}, {PICTURE_SIZE, PICTURE_SIZE}),
               .sprite = Theme::Rounded(Theme::CARD_INSET, 18),
               .raycastTarget = false});
    screen.merchandiseImageField = picture;
    // The arrows mirror each other: 492 / 2 - 58 / 2 - 24 = 193 from the middle, which leaves 24
    // between each arrow and the card's edge.
    Arrow(card, Names::LEFT_ARROW, -(WIDTH / 2 - ARROW_SIZE / 2 - 24), "\u2039",
          On(&screen, [](MerchandiseController& s) { s.OnLeftToggleButtonPressed(); }));
    Arrow(card, Names::RIGHT_ARROW, WIDTH / 2 - ARROW_SIZE / 2 - 24, "\u203A",
          On(&screen, [](MerchandiseController& s) { s.OnRightToggleButtonPressed(); }));
    screen.NameFieldText = Parts::Label(card, Names::NAME, RectDef::TopCentre({0, 164}, {436, 40}),
                                        "", Theme::TYPE_HEADING, Theme::TEXT, true);
    // The details come last because they have to cover the figures as well as the picture and the
    // arrows.
    Figures(card, screen);
    Details(card, screen);
}

// Makes the buttons under the card and gives their objects to the controller. `adPanel` must
// already exist, since the ADVERTISE click keeps a Ref to it.
void Actions(GameObject& panel, MerchandiseController& screen, Ref<GameObject> adPanel) {
    // LAUNCH, GET MORE CASH and ADVERTISE share this one place. At most one should be active at a
    // time; otherwise the last one made covers the others.
    const RectDef place = RectDef::TopCentre({0, ACTION_TOP}, {320, ACTION_HEIGHT});
    screen.launchButton =
        ShellWidgets::PillButton(
            &panel,
            {.name = Names::LAUNCH,
             .rect = place,
             .label = "LAUNCH",
             .onClick = On(&screen, [](MerchandiseController& s) { s.LaunchMerchandise(); })})
            ->gameObject();
    screen.buyCCButton =
        ShellWidgets::PillButton(
            &panel, {.name = Names::BUY_CASH,
                     .rect = place,
                     .label = "GET MORE CASH",
                     .style = ButtonStyle::Gold,
                     .onClick =
                         [store = Ref<GameObject>(&panel)] {
                             // The store screen is looked up beside this panel at the click, not
                             // while building, so the order in which the screens are built doesn't
                             // matter. If the panel, its parent or that screen can't be found, the
                             // click does nothing.
                             GameObject* area = store ? store->parent() : nullptr;
                             if (GameObject* iap = area ? area->Find("IAPScreen") : nullptr)
                                 iap->SetActive(true);
                         }})
            ->gameObject();
    screen.advertiseButton =
        ShellWidgets::PillButton(&panel, {.name = Names::ADVERTISE,
                                          .rect = place,
                                          .label = "ADVERTISE",
                                          .style = ButtonStyle::Blue,
                                          .onClick =
                                              [adPanel, s = Ref<MerchandiseController>(&screen)] {
                                                  // The panel is shown before the controller is
                                                  // called, so AdvertiseMerchandise runs with the
                                                  // panel already active. The two Refs are tested
                                                  // separately, so either step still happens if the
                                                  // other's object has gone.
                                                  if (adPanel)
                                                      adPanel->SetActive(true);
                                                  if (s)
                                                      s->AdvertiseMerchandise();
                                              }})
            ->gameObject();
    // Sits 10 below the action button (692 against 702) and starts hidden; the controller gets its
    // object.
    GameObject* next = ShellWidgets::PillButton(
                           &panel, {.name = Names::NEXT,
                                    .rect = RectDef::TopCentre({0, ACTION_TOP + 76}, {200, 48}),
                                    .label = "NEXT",
                                    .style = ButtonStyle::Secondary})
                           ->gameObject();
    next->SetActive(false);
    screen.nextButton = next;
}

// Stands in for a prefab: AdPanel gives this function to the advertising controller. It adds one
// channel card to `parent` and returns the view with its fields wired and its texts still to be
// filled.
MerchAdCardController* MakeChannelCard(GameObject& parent) {
    // Counted before the card is added, so the first gets 0, the second 1. That number sets the
    // card's height in the list: card 1 starts at 122 and card 4 at 488, with 10 between cards.
    // Any other child in `parent` would push the cards down.
    const int index = static_cast<int>(parent.childCount());
    GameObject* card = ShellWidgets::Card(
        &parent, {.name = "AdCard",
                  .rect = RectDef::TopCentre({0, static_cast<float>(index) * AD_CARD_STEP},
                                             {WIDTH, AD_CARD_HEIGHT})});
    auto* view = card->AddComponent<MerchAdCardController>();
    view->aDIcons = Parts::ChannelIcons();
    view->aDImage = engine::UiFactory::CreatePanel(
        card,
        {.name = "Icon", .rect = RectDef::TopLeft({16, 26}, {60, 60}), .raycastTarget = false});
    IconFactory::Megaphone(view->aDImage->gameObject(), "Megaphone",
                           RectDef::At({0.5f, 0.5f}, {}, {}), 34);
    view->aDDescriptionField =
        Parts::Label(card, "Description", RectDef::TopLeft({90, 12}, {230, 58}), "",
                     Theme::TYPE_BODY - 3, Theme::TEXT, true, engine::HAlign::Left);
    view->projectedSalesField =
        Parts::Label(card, "PerSecond", RectDef::TopLeft({90, 72}, {230, 28}), "",
                     Theme::TYPE_BODY - 2, Theme::GREEN, true, engine::HAlign::Left);
    // The pill's own label stays empty because the price is a separate text on it, which the view
    // can reach through `aDUnlockCostField`.
    engine::Button* buy = ShellWidgets::PillButton(
        card, {.name = Names::BUY,
               .rect = RectDef::TopLeft({330, 30}, {148, 52}),
               .label = "",
               .style = ButtonStyle::Gold,
               .onClick = On(view, [](MerchAdCardController& c) { c.OnAdvertiseButtonClick(); })});
    view->functionalButton = buy->gameObject();
    view->aDUnlockCostField =
        Parts::Label(buy->gameObject(), Names::PRICE, RectDef::Stretch({8, 8, 4, 8}), "",
                     Theme::TYPE_BUTTON - 2, Theme::TEXT_DARK, true);
    // The running state takes the same column as the buy button, so the two must not be shown
    // together. A new card starts with the button active and this hidden.
    GameObject* running = engine::UiFactory::CreateUiObject(card, Names::RUNNING,
                                                            RectDef::TopLeft({330, 22}, {148, 70}));
    view->nonFunctionalButton = running;
    view->CampaignTimeText =
        Parts::Label(running, Names::CLOCK, RectDef::TopLeft({0, 0}, {148, 34}), "00:00:00",
                     Theme::TYPE_NUMBER, Theme::TEXT, true);
    view->CampaignSlider = Parts::ProgressBar(running, RectDef::TopLeft({4, 44}, {140, 14}));
    running->SetActive(false);
    return view;
}

// Lays out the advertising panel and connects its controller. No channel card is made here; the
// controller receives the place for them and the function that makes one.
void AdPanel(GameObject& panel, GameObject& adPanel) {
    engine::UiFactory::CreatePanel(&adPanel, {.name = "Backdrop",
                                              .sprite = {.fill = Theme::BACKGROUND_TOP,
                                                         .bottomFill = Theme::BACKGROUND_BOTTOM}});
    Parts::Title(adPanel, "Advertise", "Every channel sells to more of your fans.");
    // The controller goes on the screen's panel, not on the advertising panel, so closing the
    // latter doesn't deactivate it.
    auto* controller = panel.AddComponent<MerchandiseAdvertisingController>();
    // Room for five cards: 92 + 5 * 122 = 702, and BACK starts at 710. A sixth card would start at
    // 702 and run under BACK, so more channels need a taller list here and in the button's place.
    GameObject* cards = engine::UiFactory::CreateUiObject(
        &adPanel, Names::AD_CARDS, RectDef::TopCentre({0, 92}, {WIDTH, 5 * AD_CARD_STEP}));
    controller->merchAdCardContentField = cards;
    controller->merchAdCardPrefab = &MakeChannelCard;
    ShellWidgets::PillButton(&adPanel,
                             {.name = Names::AD_PANEL_BACK,
                              .rect = RectDef::TopCentre({0, 92 + 5 * AD_CARD_STEP + 8}, {240, 52}),
                              .label = "BACK",
                              .style = ButtonStyle::Secondary,
                              .onClick = [shown = Ref<GameObject>(&adPanel)] {
                                  if (shown)
                                      shown->SetActive(false);
                              }});
}

}  // namespace

// Adds the controller first, since the other steps fill its fields. The panel is still hidden on
// return, so showing it is up to the caller.
void BuildMerchandiseScreen(GameObject& panel) {
    // Built hidden, so the screen first wakes with every reference in place.
    panel.SetActive(false);
    auto* screen = panel.AddComponent<MerchandiseController>();
    Parts::Title(panel, "Merchandise", "Launch products that sell to your fans after every match.");
    // Needed before Tabs, which takes the category icons from it.
    auto* art = panel.AddComponent<MerchandiseArt>();
    // Products are dressed while the screen is still hidden, before it can show one. MenuWarmUp
    // makes the same calls through an art component of its own.
    for (Merchandise* product : engine::AssetDatabase::All<Merchandise>())
        art->Dress(*product);
    Tabs(panel, *screen, *art);
    Card(panel, *screen);
    // Created before Actions so that ADVERTISE can refer to it. That order leaves it beneath the
    // buttons, which is why it is moved to the end afterwards.
    GameObject* adPanel =
        engine::UiFactory::CreateUiObject(&panel, Names::AD_PANEL, RectDef::Stretch());
    Actions(panel, *screen, adPanel);
    // Over the catalogue's buttons.
    adPanel->SetAsLastSibling();
    AdPanel(panel, *adPanel);
    // Hidden on its own account, so that showing the screen brings up the catalogue and not this
    // panel on top of it.
    adPanel->SetActive(false);
}
