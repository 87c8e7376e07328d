// Building the scorecard and records overlays.
#include "game/scenes/RecordsScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/records/RecordsScreen.h"
#include "game/screens/records/ScorecardScreen.h"
#include "game/ui/ShellWidgets.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = RecordsScreenNames;

namespace {

// The card's rows, from its top: title, a line or two of subtitle, tabs 126 to 174, then the page
// from 190. CLOSE is measured from the bottom instead.
constexpr float CARD_WIDTH = 520;
constexpr float CARD_HEIGHT = 900;
constexpr float PAGE_TOP = 190;
// Where WATCH AGAIN sits beside CLOSE, from the card's middle.
constexpr float WATCH_AT = 124;

// A tab's object name and the caption on it. Its place in the table is the page it opens.
struct TabDef {
    const char* name;
    const char* label;
};

// Across the whole of a landscape window, so a small one still has room for the tables.
GameObject* Overlay(const char* canvasName, int sortOrder, const char* name) {
    // Each overlay has its own canvas, so `sortOrder` alone decides which of two open overlays is
    // on top.
    engine::Canvas* layer = engine::UiFactory::CreateCanvas(canvasName, sortOrder);
    layer->spansWindow = true;
    GameObject* canvas = layer->gameObject();
    GameObject* root = engine::UiFactory::CreateUiObject(canvas, name, RectDef::Stretch());
    // Made before the card, so it lies behind it and covers what is under the overlay.
    engine::UiFactory::CreatePanel(root, {.name = "Backdrop", .sprite = {.fill = Theme::BLOCKER}});
    // Hidden before the caller adds the screen component, so that the component first wakes with
    // its references in place.
    root->SetActive(false);
    return root;
}

GameObject* Card(GameObject* root) {
    return ShellWidgets::Card(
        root,
        {.name = "Card", .rect = RectDef::At({0.5f, 0.5f}, {0, 0}, {CARD_WIDTH, CARD_HEIGHT})});
}

// Tabs side by side across the card, each calling `open` with its place.
template <size_t N, typename Open>
std::vector<Ref<GameObject>> Tabs(GameObject* card, const TabDef (&tabs)[N], float y, Open open) {
    // N comes from the table, so the tabs always share the 480 between the side margins. Five tabs
    // get 96 each, drawn 90 wide, starting at 20, 116, 212, 308 and 404; three get 160 each, drawn
    // 154 wide.
    const float width = (CARD_WIDTH - 40) / N;
    std::vector<Ref<GameObject>> made;
    for (size_t i = 0; i < N; ++i) {
        engine::Button* tab = ShellWidgets::PillButton(
            card,
            {.name = tabs[i].name,
             .rect = RectDef::TopLeft({20 + width * static_cast<float>(i), y}, {width - 6, 48}),
             .label = tabs[i].label,
             .style = ButtonStyle::Blue,
             .labelSize = Theme::TYPE_CAPTION + 1,
             .onClick = [open, i] { open(i); }});
        // Kept in table order, so entry i is the tab that opens page i.
        made.emplace_back(tab->gameObject());
    }
    return made;
}

// An empty area for the page. Its size is the same PAGE_SIZE that the builders give the screen, so
// what is laid out to that size fits here.
GameObject* PageArea(GameObject* card, const char* name) {
    return engine::UiFactory::CreateUiObject(
        card, name, RectDef::TopCentre({0, PAGE_TOP}, RecordsScreenBuilder::PAGE_SIZE));
}

template <typename Close>
GameObject* CloseButton(GameObject* card, const char* name, Close close, float x = 0) {
    // At x = 0 the button stands alone, centred and 260 wide. Any other x means it shares the row,
    // and it narrows to 236: at -124 it covers -242 to -6, leaving 12 before a partner at 124.
    return ShellWidgets::PillButton(
               card, {.name = name,
                      .rect = RectDef::BottomCentre({x, 24}, {x ? 236.0f : 260.0f, 60}),
                      .label = "CLOSE",
                      .style = ButtonStyle::Primary,
                      .onClick = close})
        ->gameObject();
}

}  // namespace

// Builds the scorecard overlay, hidden, and returns its screen component, which lives on the
// overlay's root object. It sorts one above the records, so a scorecard opened from there appears
// over them.
ScorecardScreen* RecordsScreenBuilder::BuildScorecard(bool withReplay) {
    GameObject* root = Overlay(Names::SCORECARD_CANVAS, SORT_ORDER + 1, Names::SCORECARD);
    auto* screen = root->AddComponent<ScorecardScreen>();
    GameObject* card = Card(root);
    screen->Root = root;
    screen->Title = ShellWidgets::CentredLine(card, Names::SCORECARD_TITLE,
                                              RectDef::TopCentre({0, 18}, {CARD_WIDTH - 40, 36}),
                                              "", Theme::TYPE_BODY + 2, Theme::GOLD, true);
    screen->Result =
        ShellWidgets::Label(card, {.name = Names::SCORECARD_RESULT,
                                   .rect = RectDef::TopCentre({0, 58}, {CARD_WIDTH - 40, 60}),
                                   .fontSize = Theme::TYPE_BODY,
                                   .color = Theme::TEXT,
                                   .alignment = engine::HAlign::Center});
    // The order must match ScorecardScreen::Page, because the click casts the tab's place straight
    // to it: WORM is third, so it opens page 2. Adding or moving a tab means changing both.
    static constexpr TabDef TABS[] = {{Names::BATTING_TAB, "BATTING"},
                                      {Names::BOWLING_TAB, "BOWLING"},
                                      {Names::WORM_TAB, "WORM"},
                                      {Names::MANHATTAN_TAB, "OVERS"},
                                      {Names::WAGON_TAB, "WAGON"}};
    Ref<ScorecardScreen> self(screen);
    screen->Chrome.tabs = Tabs(card, TABS, 126, [self](size_t i) {
        if (self)
            self->ShowPage(static_cast<ScorecardScreen::Page>(i));
    });
    screen->PageArea = PageArea(card, Names::SCORECARD_PAGE);
    screen->PageSize = PAGE_SIZE;
    // CLOSE moves left of the middle only when WATCH AGAIN will stand on the right.
    const float closeAt = withReplay ? -WATCH_AT : 0;
    GameObject* close = CloseButton(
        card, Names::SCORECARD_CLOSE,
        [self] {
            if (self)
                self->Close();
        },
        closeAt);
    // Without a replay `WatchAgain` is not assigned here, so code that uses it has to test it
    // first, as the list of buttons does below.
    if (withReplay)
        screen->WatchAgain = ShellWidgets::PillButton(
            card, {.name = Names::SCORECARD_WATCH,
                   .rect = RectDef::BottomCentre({WATCH_AT, 24}, {236, 60}),
                   .label = ScorecardScreen::WATCH_AGAIN,
                   .style = ButtonStyle::Secondary,
                   .onClick = [self] {
                       if (self)
                           self->Watch();
                   }});
    // Chrome gathers the parts around the page in one place. It is filled last because it takes
    // the title, the result, the page area and the buttons from the steps above.
    screen->Chrome.root = root;
    screen->Chrome.card = card;
    screen->Chrome.title = screen->Title->gameObject();
    screen->Chrome.subtitle = screen->Result->gameObject();
    screen->Chrome.page = screen->PageArea;
    screen->Chrome.buttons.emplace_back(close);
    if (screen->WatchAgain)
        screen->Chrome.buttons.emplace_back(screen->WatchAgain->gameObject());
    return screen;
}

// Takes the scorecard screen by reference, so BuildScorecard has to run first. The records keep
// hold of that screen instead of building one of their own.
RecordsScreen* RecordsScreenBuilder::BuildRecords(ScorecardScreen& scorecards) {
    GameObject* root = Overlay(Names::RECORDS_CANVAS, SORT_ORDER, Names::RECORDS);
    auto* screen = root->AddComponent<RecordsScreen>();
    GameObject* card = Card(root);
    screen->Root = root;
    screen->Scorecards = &scorecards;
    // This title never changes here, so unlike the scorecard's it has no field of its own on the
    // screen and is kept through Chrome.
    engine::Text* title = ShellWidgets::CentredLine(
        card, "RecordsTitle", RectDef::TopCentre({0, 18}, {CARD_WIDTH - 40, 44}), "RECORDS",
        Theme::TYPE_HEADING, Theme::GOLD, true);
    // Empty until there is something to say; it takes the subtitle's place in Chrome and ends at
    // 114, clear of the tabs at 126.
    screen->Notice = ShellWidgets::Caption(card, Names::RECORDS_NOTICE,
                                           RectDef::TopCentre({0, 64}, {CARD_WIDTH - 40, 50}), "",
                                           Theme::TYPE_CAPTION, Theme::RED);
    // As with the scorecard, the order must match the screen's own Page values: CLUB opens page 2.
    static constexpr TabDef TABS[] = {{Names::SEASONS_TAB, "SEASONS"},
                                      {Names::CAREERS_TAB, "CAREERS"},
                                      {Names::CLUB_TAB, "CLUB"}};
    Ref<RecordsScreen> self(screen);
    screen->Chrome.tabs = Tabs(card, TABS, 126, [self](size_t i) {
        if (self)
            self->ShowPage(static_cast<RecordsScreen::Page>(i));
    });
    screen->PageArea = PageArea(card, Names::RECORDS_PAGE);
    screen->PageSize = PAGE_SIZE;
    GameObject* close = CloseButton(card, Names::RECORDS_CLOSE, [self] {
        if (self)
            self->Close();
    });
    screen->Chrome.root = root;
    screen->Chrome.card = card;
    screen->Chrome.title = title->gameObject();
    screen->Chrome.subtitle = screen->Notice->gameObject();
    screen->Chrome.page = screen->PageArea;
    screen->Chrome.buttons.emplace_back(close);
    return screen;
}
