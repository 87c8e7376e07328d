// Building the match-over screens.
#include "game/scenes/MatchOverScreenBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/BallDataManager.h"
#include "game/match/ReplayRequest.h"
#include "game/match/ReplayRules.h"
#include "game/scenes/MatchOverChrome.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/screens/records/ScorecardScreen.h"
#include "game/screens/team/TeamReportController.h"
#include "game/screens/team/TeamReportElement.h"
#include "game/season/EventBus.h"
#include "game/season/EventManager.h"
#include "game/season/MatchOverSummaryElement.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"

#include <optional>
#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = MatchOverScreenNames;

namespace {

// The width of the cards made by Card(). Rows take 40 less, 460, which is what a list inset by 20
// on both sides leaves them, so this width, the rows' 40 and the lists' insets have to change
// together.
constexpr float PANEL_WIDTH = 500;
constexpr float ROW_HEIGHT = 52;
// The row's height in a window of ordinary size. MatchOverChrome.cpp has its own constant of the
// same name, 150, which it writes over this one while the window is compact; changing one does not
// change the other.
constexpr float SOLD_ROW_HEIGHT = 96;
constexpr float REPORT_ROW_HEIGHT = 74;

// Makes the stretched root that a screen's card hangs under, with the blocking panel as its first
// child. It starts inactive, and whoever shows the screen switches the returned root, so the
// panel, the card and its buttons come and go together.
GameObject* Backdrop(GameObject* parent, const char* name) {
    GameObject* root = engine::UiFactory::CreateUiObject(parent, name, RectDef::Stretch());
    engine::UiFactory::CreatePanel(root, {.name = "Backdrop", .sprite = {.fill = Theme::BLOCKER}});
    root->SetActive(false);
    return root;
}

// A 320 by 64 button whose y is measured up from the card's bottom edge. Buttons stacked on one
// card need their y values more than 64 apart: at 26 and 100 the lower one ends at 90, which
// leaves 10 between them.
engine::Button* Action(GameObject* parent, const char* name, const char* label, float y,
                       ButtonStyle style, std::function<void()> onClick) {
    return ShellWidgets::PillButton(parent, {.name = name,
                                             .rect = RectDef::BottomCentre({0, y}, {320, 64}),
                                             .label = label,
                                             .style = style,
                                             .onClick = std::move(onClick)});
}

// A column that stacks its children from the top and leaves them their own size. With both
// force-expand flags off, a short list keeps its rows together at the top instead of spreading
// them over the spare height.
GameObject* Column(GameObject* parent, const char* name, const RectDef& rect, float spacing) {
    GameObject* column = engine::UiFactory::CreateUiObject(parent, name, rect);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return column;
}

// The size is given twice: the rect takes it at once, and the LayoutElement tells the enclosing
// layout group what the row wants. A change to one needs the same change to the other, as
// MatchOverChrome does when it makes a sale's row taller.
GameObject* Row(GameObject* parent, const char* name, float width, float height) {
    GameObject* row = engine::UiFactory::CreateUiObject(
        parent, name, RectDef::TopCentre({0, 0}, {width, height}));
    auto* element = row->AddComponent<engine::LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = height;
    return row;
}

// Builds one row under the given parent and returns the element that holds its labels. The texts
// here are placeholders, an empty name and a zero, to be filled in through the element's two
// fields.
MatchOverSummaryElement* MakeSummaryRow(GameObject* parent) {
    GameObject* row = Row(parent, Names::SUMMARY_ROW, PANEL_WIDTH - 40, ROW_HEIGHT);
    engine::UiFactory::CreatePanel(
        row, {.name = "Face", .sprite = Theme::Rounded(Theme::CARD_INSET, Theme::RADIUS_SMALL)});
    auto* element = row->AddComponent<MatchOverSummaryElement>();
    element->EventNameText =
        ShellWidgets::Line(row, "EventName", RectDef::Stretch({18, 90, 0, 0}), "", Theme::TYPE_BODY,
                           Theme::TEXT, true, engine::HAlign::Left);
    element->EventValueText =
        ShellWidgets::CentredLine(row, "EventValue", RectDef::At({1, 0.5f}, {-50, 0}, {80, 40}),
                                  "0", Theme::TYPE_NUMBER, Theme::GOLD, true);
    return element;
}

// The picture, then name, units and bar in one column, and what it earned on the right.
MerchandiseSoldElement* MakeSoldRow(GameObject* parent) {
    // MatchOverChrome recognises the row by the name SoldRow and finds its Name, Sold, Progress
    // and Revenue children by name when it lays the row out for a small window. Renaming one of
    // them here leaves that part where it stands.
    GameObject* row = Row(parent, "SoldRow", PANEL_WIDTH - 40, SOLD_ROW_HEIGHT);
    engine::UiFactory::CreatePanel(
        row, {.name = "Face", .sprite = Theme::Rounded(Theme::CARD_INSET, Theme::RADIUS_SMALL)});
    auto* element = row->AddComponent<MerchandiseSoldElement>();
    element->MerchandiseSprite = engine::UiFactory::CreatePanel(
        row, {.name = "Picture", .rect = RectDef::At({0, 0.5f}, {12, 0}, {68, 68})});
    element->MerchandiseName =
        ShellWidgets::Line(row, "Name", RectDef::At({0, 0}, {92, 10}, {206, 28}), "",
                           Theme::TYPE_BODY, Theme::TEXT, true, engine::HAlign::Left);
    element->MerchandiseQTYSold =
        ShellWidgets::Line(row, "Sold", RectDef::At({0, 0}, {92, 40}, {206, 24}), "",
                           Theme::TYPE_CAPTION + 2, Theme::TEXT_SOFT, false, engine::HAlign::Left);
    element->RevenueEarned =
        ShellWidgets::CentredLine(row, "Revenue", RectDef::At({1, 0.5f}, {-10, -4}, {140, 64}), "",
                                  Theme::TYPE_CAPTION + 2, Theme::GOLD, true);
    element->MerchRevenueEarnedSlider =
        engine::UiFactory::CreateSlider(row, {.name = "Progress",
                                              .rect = RectDef::At({0, 1}, {92, -16}, {206, 10}),
                                              .interactable = false,
                                              .background = Theme::Rounded(Theme::PILL, 5),
                                              .fill = Theme::Rounded(Theme::GREEN, 5)});
    return element;
}

// A small red badge, hidden until the report element's owner switches it on. The x offset counts
// from the row's right edge; the three marks stand 22 apart and are 18 wide, so 4 units stay free
// between them.
GameObject* InjuryMark(GameObject* parent, const char* name, float x) {
    GameObject* mark = ShellWidgets::Badge(parent, name, RectDef::At({1, 0}, {x, 10}, {18, 18}),
                                           Theme::RED, Theme::RED)
                           ->gameObject();
    mark->SetActive(false);
    return mark;
}

// Name over the confidence bar and its value; the change (or "Injured!") on the right, under the
// injury marks.
TeamReportElement* MakeReportCard(GameObject* parent) {
    GameObject* row = Row(parent, Names::REPORT_CARD, PANEL_WIDTH - 40, REPORT_ROW_HEIGHT);
    auto* card = row->AddComponent<TeamReportElement>();
    card->BackDrop = engine::UiFactory::CreatePanel(
        row, {.name = "Face", .sprite = Theme::Rounded(Theme::CARD_INSET, Theme::RADIUS_SMALL)});
    // Only the look of an injured player's row is prepared here, kept beside the backdrop it
    // belongs to; the row starts with the ordinary face.
    card->InjuredBackDrop = Theme::Rounded(Theme::RED.WithAlpha(0.35f), Theme::RADIUS_SMALL);
    card->PlayerNameText =
        ShellWidgets::Line(row, "Name", RectDef::At({0, 0}, {60, 8}, {240, 28}), "",
                           Theme::TYPE_BODY, Theme::TEXT, true, engine::HAlign::Left);
    card->StarRatingText =
        ShellWidgets::CentredLine(row, "Stars", RectDef::At({0, 0.5f}, {16, 0}, {40, 40}), "",
                                  Theme::TYPE_NUMBER, Theme::GOLD, true);
    card->ConfidenceSlider =
        engine::UiFactory::CreateSlider(row, {.name = "Confidence",
                                              .rect = RectDef::At({0, 0}, {60, 46}, {220, 12}),
                                              .interactable = false,
                                              .background = Theme::Rounded(Theme::PILL, 6),
                                              .fill = Theme::Rounded(Theme::GREEN, 6)});
    card->ConfidenceSliderValText =
        ShellWidgets::CentredLine(row, "ConfidenceValue", RectDef::At({0, 0}, {286, 40}, {70, 24}),
                                  "", Theme::TYPE_CAPTION + 2, Theme::TEXT_SOFT, true);
    card->ConfidenceChangeText =
        ShellWidgets::CentredLine(row, "Change", RectDef::At({1, 0}, {-10, 30}, {94, 32}), "",
                                  Theme::TYPE_BODY, Theme::TEXT, true);
    card->levelOneInjury = InjuryMark(row, "Injury1", -54);
    card->levelTwoInjury = InjuryMark(row, "Injury2", -32);
    card->levelThreeInjury = InjuryMark(row, "Injury3", -10);
    return card;
}

// A centred card whose object name is its title with "Card" added, so "TEAM REPORT" gives "TEAM
// REPORTCard". MatchOverChrome looks the cards up by these names and the heading by "Title": a
// reworded title needs its path there changed too, or the card is no longer placed in a small
// window.
GameObject* Card(GameObject* parent, const char* title, float height) {
    GameObject* card = ShellWidgets::Card(
        parent, {.name = std::string(title) + "Card",
                 .rect = RectDef::At({0.5f, 0.5f}, {0, 0}, {PANEL_WIDTH, height})});
    ShellWidgets::CentredLine(card, "Title", RectDef::TopCentre({0, 18}, {PANEL_WIDTH - 40, 44}),
                              title, Theme::TYPE_HEADING, Theme::GOLD, true);
    return card;
}

// The card of the innings just played, over the match-over screen.
void ScorecardButton(GameObject* card) {
    // The scorecard screen is built once, together with the button, and the handler keeps a
    // reference to it. The match is looked up again at each press instead, so the card shown is
    // that of the match present then; with either of them gone the press does nothing.
    Ref<ScorecardScreen> scorecards(RecordsScreenBuilder::BuildScorecard(false));
    Action(card, Names::SCORECARD, "SCORECARD", 100, ButtonStyle::Secondary, [scorecards] {
        const BallDataManager* match = engine::FindObjectOfType<BallDataManager>();
        if (scorecards && match)
            scorecards->Show(match->Card());
    });
}

// The card is 820 high. The summary runs from 232 to 652 and SCORECARD's top edge lies at 820 -
// 100 - 64 = 656, so the column has only 4 units left to grow before it reaches the button.
void MatchOver(GameObject* canvas, EventManager& manager) {
    GameObject* screen = Backdrop(canvas, Names::SCREEN);
    GameObject* card = Card(screen, "MATCH OVER", 820);
    manager.YouWinText =
        ShellWidgets::CentredLine(card, Names::RESULT, RectDef::TopCentre({0, 64}, {440, 48}), "",
                                  Theme::TYPE_TITLE, Theme::TEXT, true);
    manager.YourScoreText =
        ShellWidgets::Label(card, {.name = Names::SCORE,
                                   .rect = RectDef::TopCentre({0, 118}, {440, 100}),
                                   .text = "",
                                   .fontSize = Theme::TYPE_BODY + 2,
                                   .color = Theme::TEXT_SOFT,
                                   .alignment = engine::HAlign::Center});
    // This is a plain column that does not scroll. Seven rows of 52 with gaps of 6 take 400 of its
    // 420 units, while eight would take 458.
    manager.MatchOverSummaryContentRef =
        Column(card, Names::SUMMARY, RectDef::TopCentre({0, 232}, {PANEL_WIDTH - 40, 420}), 6);
    // The manager is handed a function instead of a ready-made object: a call with a parent builds
    // a fresh row there. The sold and report lists get their row makers the same way.
    manager.MatchOverSummaryElementPrefab = &MakeSummaryRow;
    manager.NextButton = Action(card, Names::NEXT, "NEXT", 26, ButtonStyle::Primary,
                                [m = Ref<EventManager>(&manager)] {
                                    if (m)
                                        m->ShowEarningsBreakdown();
                                });
    ScorecardButton(card);
    manager.MatchOverScreen = screen;
}

// The list is inset 110 from the card's bottom, which clears COLLECT, whose top edge is at 26 + 64
// = 90. What the manager receives as the list's holder is the whole screen, backdrop included, not
// the scroll view.
void Breakdown(GameObject* canvas, EventManager& manager) {
    GameObject* holder = Backdrop(canvas, Names::BREAKDOWN);
    GameObject* card = Card(holder, "MERCHANDISE SOLD", 820);
    engine::ScrollRect* list = engine::UiFactory::CreateScrollView(
        card,
        {.name = Names::SOLD_LIST, .rect = RectDef::Stretch({20, 20, 80, 110}), .spacing = 8});
    manager.MerchandiseSoldListRef = list->content->gameObject();
    manager.MerchandiseSoldPrefab = &MakeSoldRow;
    // This line stands at 200 to 360, inside the area of the list, which runs from 80 to 710. It
    // starts hidden because the two would overlap; it is for a match without any sale rows.
    GameObject* nothingSold =
        ShellWidgets::Label(card, {.name = Names::NOTHING_SOLD,
                                   .rect = RectDef::TopCentre({0, 200}, {PANEL_WIDTH - 80, 160}),
                                   .text = "Nothing sold this match.\n<size=-4>Launch products "
                                           "in the shop and your fans buy them after every "
                                           "match.",
                                   .fontSize = Theme::TYPE_BODY + 2,
                                   .color = Theme::TEXT_SOFT,
                                   .alignment = engine::HAlign::Center})
            ->gameObject();
    nothingSold->SetActive(false);
    manager.NothingSoldLine = nothingSold;
    Action(card, Names::COLLECT, "COLLECT", 26, ButtonStyle::Gold,
           [m = Ref<EventManager>(&manager)] {
               if (!m)
                   return;
               // The reward is collected first and the pop-up opened after it. A missing manager
               // skips both, so the pop-up is not opened without the collection.
               m->CollectReward();
               m->OpenCollectRevenueAndFollowers();
           });
    manager.MerchandiseSoldListHolderRef = holder;
}

// The match just played, once its end is through: the reward paid and the report shown.
void WatchTheMatchAgain(EventManager& manager) {
    const BallDataManager* match = engine::FindObjectOfType<BallDataManager>();
    if (!match)
        return;
    // The sheet is held in a local before the screen is left, so that starting the replay no
    // longer needs the match manager.
    MatchSheet sheet = match->KeptSheet();
    // The order of the two tests matters. A refusal ends the expression before LeaveElsewhere() is
    // called, so a match that cannot be replayed leaves the player where he is; the replay starts
    // only when leaving has succeeded as well.
    if (ReplayRules::Current().Refusal(sheet.replay) || !manager.LeaveElsewhere())
        return;
    ReplayRequest::Play(sheet);
}

// Offered beside the way back to the menu, so never in the tutorial's first match; a match that
// cannot be played again says why on the button instead.
void OfferWatchAgain(engine::Button& watch, const TeamReportController& report) {
    const BallDataManager* match = engine::FindObjectOfType<BallDataManager>();
    // The report's MENU button tells whether the way back to the menu is open, so its state must
    // be settled before this runs. It is read with activeSelf(), the button's own switch.
    const bool offered = match && report.ContinueButton && report.ContinueButton->activeSelf();
    watch.gameObject()->SetActive(offered);
    if (!offered)
        return;
    const std::optional<std::string> refusal =
        ReplayRules::Current().Refusal(match->KeptSheet().replay);
    // Refusal() gives a text when the match cannot be replayed and nothing when it can, so an
    // empty result is what enables the button.
    watch.SetInteractable(!refusal);
    if (auto* label = watch.gameObject()->GetComponentInChildren<engine::Text>(true)) {
        // Both the text and the size are set in either case, so a second call also undoes an
        // earlier refusal. The reason is set in the smaller caption size because it has to fit
        // where the short label stood.
        label->text = refusal ? *refusal : ScorecardScreen::WATCH_AGAIN;
        label->fontSize = refusal ? Theme::TYPE_CAPTION : Theme::TYPE_BUTTON;
    }
}

// What the reward pop-up needs from the report card: the panel it opens on CONTINUE and the button
// it then offers. The pointers only carry the two from Report() to CollectPopUp(), which turns
// them into Refs before its handler keeps them.
struct ReportParts {
    GameObject* panel = nullptr;
    engine::Button* watch = nullptr;
};

// Builds a framed row with an icon and an amount, and returns the amount's label for the manager
// to fill in. The row is called name + "Row" and the label inside it just name; MatchOverChrome
// builds the same path, along with "Icon", to enlarge the row in a small window.
engine::Text* Total(GameObject* card, const char* name, float y, bool coin) {
    GameObject* row = engine::UiFactory::CreatePanel(
                          card, {.name = std::string(name) + "Row",
                                 .rect = RectDef::TopCentre({0, y}, {PANEL_WIDTH - 60, 76}),
                                 .sprite = Theme::Rounded(Theme::CARD_INSET, Theme::RADIUS_SMALL),
                                 .raycastTarget = false})
                          ->gameObject();
    const RectDef icon = RectDef::At({0, 0.5f}, {40, 0}, {46, 46});
    if (coin) {
        IconFactory::Coin(row, "Icon", icon, 46);
    } else {
        IconFactory::Fans(row, "Icon", icon, 46);
    }
    return ShellWidgets::Line(row, name, RectDef::Stretch({80, 12, 8, 8}), "",
                              Theme::TYPE_NUMBER + 2, Theme::TEXT, true, engine::HAlign::Left);
}

// Heights on the 504 high card: the totals take 80 to 156 and 168 to 244, the two lines under them
// 256 to 286 and 290 to 318, and the advert button starts at 504 - 112 - 64 = 328. Another line
// would need a taller card.
void CollectPopUp(GameObject* canvas, EventManager& manager, TeamReportController& report,
                  const ReportParts& reportParts) {
    Ref<GameObject> reportPanel(reportParts.panel);
    Ref<engine::Button> watch(reportParts.watch);
    GameObject* popup = Backdrop(canvas, Names::COLLECT_POPUP);
    GameObject* card = Card(popup, "YOUR REWARD", 504);
    manager.totalMoneyEarnedFromMerchandisesText = Total(card, Names::MONEY_TOTAL, 80, true);
    manager.totalFollowersAcquiredText = Total(card, Names::FANS_TOTAL, 168, false);
    manager.MoneyAfterSalesText =
        ShellWidgets::CentredLine(card, "MoneyAfterSales", RectDef::TopCentre({0, 256}, {440, 30}),
                                  "", Theme::TYPE_CAPTION + 2, Theme::TEXT_MUTED, true);
    manager.BankShareText =
        ShellWidgets::CentredLine(card, Names::BANK_SHARE, RectDef::TopCentre({0, 290}, {440, 28}),
                                  "", Theme::TYPE_CAPTION + 2, Theme::GOLD, true);
    manager.TwoTimesRewardButton =
        Action(card, Names::DOUBLE, "WATCH AD  x2", 112, ButtonStyle::Gold, [] {});
    manager.TwoTimesRewardButton->gameObject()->SetActive(false);
    // CONTINUE closes the pop-up and hands over to the report: the manager's own step comes first,
    // then the screens change places, then the replay button is decided, and last the report's
    // animation starts. Each reference is tested for itself, so one missing object skips its own
    // step and the others still run.
    Action(card, Names::COLLECT_CONTINUE, "CONTINUE", 30, ButtonStyle::Primary,
           [m = Ref<EventManager>(&manager), r = Ref<TeamReportController>(&report),
            p = Ref<GameObject>(popup), reportPanel, watch] {
               if (m)
                   m->PsuedoRewardCollectionButton();
               if (p)
                   p->SetActive(false);
               if (reportPanel)
                   reportPanel->SetActive(true);
               if (watch && r)
                   OfferWatchAgain(*watch, *r);
               if (r)
                   r->AnimateKidsNow();
           });
    manager.CollectRevenueAndFollowersPopUp = popup;
}

// Fills the report controller's fields and returns the panel and the replay button for the pop-up
// to use. The card has two lines of buttons, at 26 to 90 and 102 to 166 from the bottom, and the
// list's bottom inset of 180 keeps its rows above both.
ReportParts Report(GameObject* canvas, EventManager& manager, TeamReportController& report) {
    GameObject* panel = Backdrop(canvas, Names::REPORT);
    GameObject* card = Card(panel, "TEAM REPORT", 880);
    engine::ScrollRect* list = engine::UiFactory::CreateScrollView(
        card,
        {.name = "TeamReportList", .rect = RectDef::Stretch({20, 20, 76, 180}), .spacing = 6});
    report.ContentRef = list->content->gameObject();
    report.TeamReportElementPrefab = &MakeReportCard;
    Ref<EventManager> m(&manager);
    auto menu = [m] {
        if (m)
            m->GoBackToMainMenu();
    };
    // MENU and ADVERTISE are 210 wide and centred 110 to either side of the middle, which leaves
    // 10 between them. The controller keeps their game objects, not the buttons, since what
    // changes is whether they are shown.
    report.ContinueButton =
        ShellWidgets::PillButton(card, {.name = Names::REPORT_MENU,
                                        .rect = RectDef::BottomCentre({-110, 26}, {210, 64}),
                                        .label = "MENU",
                                        .style = ButtonStyle::Blue,
                                        .onClick = menu})
            ->gameObject();
    report.ContinueButton_ToMerchandiseAdvertiseCanvas =
        ShellWidgets::PillButton(card, {.name = Names::REPORT_ADVERTISE,
                                        .rect = RectDef::BottomCentre({110, 26}, {210, 64}),
                                        .label = "ADVERTISE",
                                        .onClick =
                                            [m] {
                                                if (m)
                                                    m->GoBackToMerchandiseAdvertisingCanvas();
                                            }})
            ->gameObject();
    // The tutorial's CONTINUE lies on the same line as MENU and ADVERTISE and would cover part of
    // both, so it is an alternative to them and not an addition. It runs the same handler as MENU.
    report.ContinueButton_ForTutorial =
        Action(card, Names::REPORT_TUTORIAL, "CONTINUE", 26, ButtonStyle::Primary, menu)
            ->gameObject();
    engine::Button* watch = Action(card, Names::REPORT_WATCH, ScorecardScreen::WATCH_AGAIN, 102,
                                   ButtonStyle::Secondary, [m] {
                                       if (m)
                                           WatchTheMatchAgain(*m);
                                   });
    // Hidden until OfferWatchAgain() has looked at the match and the report, which happens when
    // the reward pop-up is continued.
    watch->gameObject()->SetActive(false);
    return {panel, watch};
}

// This notice closes itself: its handler holds a reference to its own root and only switches that
// off, without a call to the manager, which keeps the root in order to show it.
void SeasonOver(GameObject* canvas, EventManager& manager) {
    GameObject* screen = Backdrop(canvas, Names::SEASON_OVER);
    GameObject* card = Card(screen, "SEASON COMPLETE!", 420);
    Ref<GameObject> self(screen);
    IconFactory::SetTint(
        *IconFactory::Trophy(card, "Trophy", RectDef::TopCentre({0, 80}, {0, 0}), 120),
        Theme::GOLD);
    // The name "Line" is also a lookup key: in a small window MatchOverChrome finds this text by
    // it, turns on wrapping and gives it three lines.
    ShellWidgets::Caption(card, "Line", RectDef::TopCentre({0, 230}, {440, 60}),
                          "Every nation faced. Sign a new sponsor for the next season!",
                          Theme::TYPE_BODY, Theme::TEXT_SOFT, false, engine::HAlign::Center);
    Action(card, Names::SEASON_OVER_CONTINUE, "CONTINUE", 26, ButtonStyle::Primary, [self] {
        if (self)
            self->SetActive(false);
    });
    manager.SeasonOverScreen = screen;
}

}  // namespace

// Builds the screens on one canvas and puts the event bus, the manager and the report controller
// together on a separate object. These come first because the screen builders write their labels,
// lists and buttons straight into the fields of the manager and the controller. The screens all
// start hidden, and the returned manager holds what is needed to show them.
EventManager* MatchOverScreenBuilder::Build() {
    engine::Canvas* layer = engine::UiFactory::CreateCanvas(Names::CANVAS, SORT_ORDER);
    GameObject* canvas = layer->gameObject();
    GameObject* managers = GameObject::Create("MatchEnd");
    auto* bus = managers->AddComponent<EventBus>();
    auto* manager = managers->AddComponent<EventManager>();
    auto* report = managers->AddComponent<TeamReportController>();
    manager->eventBus = bus;
    manager->TRC_Ref = report;
    MatchOver(canvas, *manager);
    Breakdown(canvas, *manager);
    // The report is built before the pop-up because the pop-up's CONTINUE captures the report's
    // panel and replay button.
    const ReportParts reportParts = Report(canvas, *manager, *report);
    CollectPopUp(canvas, *manager, *report, reportParts);
    SeasonOver(canvas, *manager);
    // The chrome sits on the canvas object and finds the cards by path below it, so the screens
    // have to stay children of this canvas.
    MatchOverChrome::Attach(*layer);
    return manager;
}
