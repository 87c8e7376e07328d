// The store panel's objects, places and references.
#include "game/scenes/StoreScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/persistence/SeasonPreferences.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/services/IAPManager.h"
#include "game/services/ServiceSettings.h"
#include "game/services/TestPurchaseService.h"
#include "game/services/UnavailablePurchaseService.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/IconFactory.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/PopupController.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/StoreReceipt.h"
#include "game/ui/Theme.h"

#include <memory>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using Names = StoreScreenBuilder;

namespace {

// Bands from the top: the header takes 12 to 88, the tabs 100 to 148, and the pages start at 160.
// The header's numbers sit in Header, so a taller header means moving TABS_TOP and PAGE_TOP too.
constexpr float MARGIN = 12;
constexpr float WIDTH = engine::UI_WIDTH - 2 * MARGIN;
constexpr float TABS_TOP = 100;
constexpr float TAB_HEIGHT = 48;
constexpr float PAGE_TOP = 160;
constexpr float CARD_WIDTH = (WIDTH - 12) / 2;
constexpr float CARD_HEIGHT = 138;
constexpr float CARD_GAP = 10;

void Header(GameObject& panel) {
    GameObject* header = ShellWidgets::Card(
        &panel, {.name = "StoreHeader", .rect = RectDef::TopLeft({MARGIN, 12}, {WIDTH, 76})});
    engine::Image* badge = ShellWidgets::Badge(
        header, "Badge", RectDef::At({0, 0.5f}, {14, 0}, {52, 52}), Theme::GOLD, Theme::GOLD_DARK);
    IconFactory::ShoppingBag(badge->gameObject(), "Icon", RectDef::At({0.5f, 0.5f}, {}, {0, 0}),
                             30);
    ShellWidgets::Line(header, "Title", RectDef::TopLeft({80, 10}, {380, 34}), "Store",
                       Theme::TYPE_HEADING, Theme::TEXT, true);
    ShellWidgets::Line(header, "Subtitle", RectDef::TopLeft({80, 44}, {400, 22}),
                       "Packs grow bigger with every season", Theme::TYPE_CAPTION, Theme::TEXT_SOFT,
                       false);
}

// Builds a tab whose click calls a member function of the store, passed as a pointer so that both
// tabs share this code. The image gets no sprite here: Build sets the faces once both tabs exist.
// The width of WIDTH / 2 - 4 leaves an 8 unit gap, since the second tab starts at MARGIN + WIDTH /
// 2 + 4.
engine::Button* Tab(GameObject& panel, const char* name, const char* label, float x,
                    Ref<IAPManager> store, void (IAPManager::*open)()) {
    GameObject* object = engine::UiFactory::CreateUiObject(
        &panel, name, RectDef::TopLeft({x, TABS_TOP}, {WIDTH / 2 - 4, TAB_HEIGHT}));
    auto* face = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    ShellWidgets::ApplyFeedback(*button);
    ShellWidgets::Line(object, "Label", RectDef::Stretch(), label, Theme::TYPE_BUTTON, Theme::TEXT,
                       true, engine::HAlign::Center);
    button->onClick.AddPersistentListener([store, open] {
        if (store)
            (store.Get()->*open)();
    });
    return button;
}

using IconMaker = engine::Image* (*)(GameObject*, const std::string&, RectDef, float);

// One card's recipe. label runs from 1 to 12 over both pages and picks the object name and text
// slot, while number runs from 1 to 4 within its kind and, together with kind, finds the product.
struct PackDef {
    int label;
    PackKind kind;
    int number;
    IconMaker icon;
    Color badge;
};

// Takes the first product of that kind and number, returning its id and handing the price back
// through the reference. With no match the price becomes a dash and the id is empty, so the card
// still gets a button caption.
std::string ProductFor(const std::vector<StoreProduct>& catalogue, PackKind kind, int number,
                       std::string& price) {
    for (const StoreProduct& product : catalogue) {
        if (product.kind == kind && product.number == number) {
            price = product.price;
            return product.id;
        }
    }
    price = "\u2014";
    return "";
}

// Places a card by its cell, counted row by row over two columns. Cell 5 falls in column 1, row 2:
// x is CARD_WIDTH + 12 and y is 2 * (138 + 10) = 296, measured from the page's corner.
void PackCard(GameObject* page, const PackDef& def, int cell, IAPManager& store) {
    const float x = static_cast<float>(cell % 2) * (CARD_WIDTH + 12);
    const float y = static_cast<float>(cell / 2) * (CARD_HEIGHT + CARD_GAP);
    GameObject* card =
        ShellWidgets::Card(page, {.name = Names::PACK_PREFIX + std::to_string(def.label),
                                  .rect = RectDef::TopLeft({x, y}, {CARD_WIDTH, CARD_HEIGHT})});
    engine::Image* badge =
        ShellWidgets::Badge(card, "Badge", RectDef::TopLeft({12, 12}, {52, 52}), def.badge,
                            Color::Lerp(def.badge, Theme::TEXT, 0.4f));
    def.icon(badge->gameObject(), "Icon", RectDef::At({0.5f, 0.5f}, {}, {0, 0}), 32);
    Text* label = ShellWidgets::Caption(
        card, Names::PACK_LABEL, RectDef::TopLeft({72, 10}, {CARD_WIDTH - 82, 60}), "",
        Theme::TYPE_BODY - 1, Theme::TEXT, true, engine::HAlign::Left);
    // Labels count from 1 and the slots from 0, so label 10 lands in slot 9. Build must have
    // resized DisplayTexts before this write, as indexing does not grow it.
    store.DisplayTexts[static_cast<size_t>(def.label - 1)] = label;
    std::string price;
    // Id and price are looked up once, while the card is built, and the listener keeps its own
    // copy of the id. The catalogue therefore has to be filled before the pages are made.
    const std::string id = ProductFor(store.catalogue, def.kind, def.number, price);
    Ref<IAPManager> ref(&store);
    ShellWidgets::PillButton(card, {.name = Names::BUY_BUTTON,
                                    .rect = RectDef::At({0.5f, 1}, {0, -12}, {CARD_WIDTH - 24, 48}),
                                    .label = price,
                                    .style = ButtonStyle::Gold,
                                    .onClick = [ref, id] {
                                        if (ref)
                                            ref->Buy(id, StoreReceipt::Show);
                                    }});
}

// Anchored to the whole panel, so the size is a difference from it: 24 units narrower and 160
// shorter, which leaves the side margins and the room for header and tabs.
GameObject* Page(GameObject& panel, const char* name) {
    return engine::UiFactory::CreateUiObject(&panel, name,
                                             {.anchorMin = {0, 0},
                                              .anchorMax = {1, 1},
                                              .pivot = {0, 0},
                                              .position = {MARGIN, PAGE_TOP},
                                              .size = {-2 * MARGIN, -PAGE_TOP}});
}

// Eight cards in four rows. Money packs take labels 1 to 4 in cells 0 to 3, the mixed packs labels
// 9 to 12 in cells 4 to 7. Labels 5 to 8 belong to the fans page, so a label is not a position.
void MoneyPage(GameObject& panel, IAPManager& store) {
    GameObject* page = Page(panel, Names::MONEY_PAGE);
    for (int n = 1; n <= 4; ++n)
        PackCard(page, {n, PackKind::Money, n, &IconFactory::MoneyStack, Theme::GREEN_DARK}, n - 1,
                 store);
    for (int n = 1; n <= 4; ++n) {
        PackCard(page,
                 {8 + n, PackKind::MoneyAndFollowers, n, &IconFactory::Coin, Theme::GOLD_DARK},
                 n + 3, store);
    }
    store.MoneyPanel = page;
}

// Follower packs 1 to 4 carry labels 5 to 8 and fill two rows, which end at 286; the note below
// starts at 2 * 148 + 12 = 308.
void FansPage(GameObject& panel, IAPManager& store) {
    GameObject* page = Page(panel, Names::FANS_PAGE);
    for (int n = 1; n <= 4; ++n)
        PackCard(page, {4 + n, PackKind::Followers, n, &IconFactory::Fans, Theme::BLUE}, n - 1,
                 store);
    ShellWidgets::Caption(
        page, "Note", RectDef::TopLeft({0, 2 * (CARD_HEIGHT + CARD_GAP) + 12}, {WIDTH, 48}),
        "More fans bring bigger sponsors and more merchandise sales.", Theme::TYPE_CAPTION + 1,
        Theme::TEXT_MUTED, false, engine::HAlign::Center);
    page->SetActive(false);
    store.FollowerPanel = page;
}

// The test service is chosen just when settings exist and name the test backend. Missing settings
// or another backend name give the unavailable service, so the result is never null.
std::unique_ptr<PurchaseService> ChosenService(const ServiceSettings* settings) {
    if (settings && settings->store.backend == StoreSettings::TEST_BACKEND)
        return std::make_unique<TestPurchaseService>();
    return std::make_unique<UnavailablePurchaseService>();
}

}  // namespace

void BuildStoreScreen(GameObject& panel) {
    StoreScreenBuilder::Build(panel);
}

// The order matters: the catalogue and the label slots must be ready before the pages, whose cards
// read the one and fill the other. The pages then write themselves back into the controller. Call
// it once per panel, as it adds a component and objects without looking for existing ones.
IAPManager* StoreScreenBuilder::Build(GameObject& panel) {
    auto* store = panel.AddComponent<IAPManager>();
    const ServiceSettings* settings = ServiceSettings::Find();
    store->purchaseService = ChosenService(settings);
    if (settings)
        store->catalogue = settings->store.products;
    store->IAPCanvasHolder = &panel;
    // Worked out at each call, not stored: a running relay's season comes first, and the saved
    // season is read when there is no relay.
    store->seasonNumber = [] {
        const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
        return relay ? relay->SeasonNo : SeasonPreferences::Read().SeasonNo;
    };
    store->tutorialCompleted = TutorialMaster::MenuTutorialCompleted;
    // The store is tab 0 of the navigation bar.
    store->storeOpening.Add(store, [] {
        if (MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance())
            bar->UpdateButtonSizes(0);
    });
    store->DisplayTexts.resize(IAPManager::LABEL_COUNT);
    store->ActiveButtonSprite = ShellWidgets::ButtonFace(ButtonStyle::Primary, TAB_HEIGHT);
    store->InactiveButtonSprite = ShellWidgets::ButtonFace(ButtonStyle::Secondary, TAB_HEIGHT);
    Header(panel);
    Ref<IAPManager> ref(store);
    store->MoneyPanelButton =
        Tab(panel, Names::MONEY_TAB, "MONEY", MARGIN, ref, &IAPManager::ShowMoneyPanel);
    store->FollowersPanelButton = Tab(panel, Names::FANS_TAB, "FANS", MARGIN + WIDTH / 2 + 4, ref,
                                      &IAPManager::ShowFollowersPanel);
    // The starting faces must match the pages' starting state, which is money shown and fans
    // hidden.
    store->MoneyPanelButton->GetComponent<engine::Image>()->sprite = store->ActiveButtonSprite;
    store->FollowersPanelButton->GetComponent<engine::Image>()->sprite =
        store->InactiveButtonSprite;
    MoneyPage(panel, *store);
    FansPage(panel, *store);
    store->restoreObj =
        ShellWidgets::Line(&panel, "Restore", RectDef::TopLeft({MARGIN, 740}, {WIDTH, 20}),
                           "Restore purchases", Theme::TYPE_CAPTION, Theme::TEXT_MUTED, false,
                           engine::HAlign::Center)
            ->gameObject();
    return store;
}

// Binds nothing when the popup has no store button or that object lacks a Button component.
void StoreScreenBuilder::BindStoreButton(PopupController& popup, IAPManager& store) {
    auto* button = popup.iAPButton ? popup.iAPButton->GetComponent<engine::Button>() : nullptr;
    if (!button)
        return;
    Ref<PopupController> self(&popup);
    Ref<IAPManager> shop(&store);
    // The dialog is closed before the store opens. Each reference is tested by itself at the
    // click, so one missing object does not stop the other step.
    button->onClick.AddPersistentListener([self, shop] {
        if (self)
            self->ToggleOffDisplayDialog();
        if (shop)
            shop->ShowMoneyPanel();
    });
}
