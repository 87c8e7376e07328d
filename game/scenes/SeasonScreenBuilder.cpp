// Building the season screen.
#include "game/scenes/SeasonScreenBuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/MenuNavigationBuilder.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/screens/records/RecordsScreen.h"
#include "game/screens/season/SeasonScreenChrome.h"
#include "game/screens/season/SkipMatchOffer.h"
#include "game/season/MatchProgression.h"
#include "game/season/MatchProgressionElement.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/ui/FlagArt.h"
#include "game/ui/ShellWidgets.h"

#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = SeasonScreenNames;

namespace {

constexpr float CARD_WIDTH = 200;
// The parts inside a card stand at fixed offsets: the SKIP button runs from 180 to 224, which
// leaves 12 below it. A lower card needs those offsets moved too.
constexpr float CARD_HEIGHT = 236;
constexpr float CARD_GAP = 50;
// Sets both the width of the card row and the top of the progress bar's range.
constexpr int FIXTURES = 7;
// The fixture viewport and the PLAY MATCH button are both placed from this value, so they move
// together.
constexpr float ROW_TOP = 400;
constexpr float FLAG_WIDTH = 132;
// The tab index the HOME button presses, so it must stay in step with the order of the menu's
// tabs.
constexpr int HOME_TAB = 0;

// The height comes from the width through FlagArt::ASPECT, so flags of different sizes keep one
// shape. The panel starts as a plain rounded inset and takes no touches, which leaves a press on a
// fixture's flag to the card around it.
engine::Image* Flag(GameObject* parent, const char* name, float x, float y, float width) {
    return engine::UiFactory::CreatePanel(
        parent, {.name = name,
                 .rect = RectDef::TopCentre({x, y}, {width, width / FlagArt::ASPECT}),
                 .sprite = Theme::Rounded(Theme::CARD_INSET, FlagArt::CORNER_RADIUS),
                 .raycastTarget = false});
}

// The next fixture's skip control, under the nation where a played card shows its result.
void SkipControl(GameObject* holder, GameObject* card, MatchProgressionElement& view) {
    auto* offer = holder->AddComponent<SkipMatchOffer>();
    offer->card = &view;
    engine::Button* button =
        ShellWidgets::PillButton(card, {.name = Names::SKIP_MATCH,
                                        .rect = RectDef::TopCentre({0, 180}, {CARD_WIDTH - 24, 44}),
                                        .label = "SKIP",
                                        .style = ButtonStyle::Gold,
                                        .labelSize = Theme::TYPE_CAPTION + 2,
                                        .onClick = [offer = Ref<SkipMatchOffer>(offer)] {
                                            if (offer)
                                                offer->Ask();
                                        }});
    // The button's own label doubles as the prize text, so the offer can replace the word SKIP.
    // Refresh is called once the card, the control and the text are all set.
    offer->control = button->gameObject();
    offer->prizeText = button->gameObject()->Find("Label")->GetComponent<engine::Text>();
    offer->Refresh();
}

// A fixture card: the flag, the nation and the result once played.
MatchProgressionElement* MakeCard(GameObject* parent) {
    GameObject* holder = engine::UiFactory::CreateUiObject(
        parent, Names::FIXTURE_CARD, RectDef::TopCentre({0, 0}, {CARD_WIDTH, CARD_HEIGHT}));
    // The fixture row does not stretch its children, so a card's size in the row comes from these
    // preferred values.
    auto* element = holder->AddComponent<engine::LayoutElement>();
    element->preferredWidth = CARD_WIDTH;
    element->preferredHeight = CARD_HEIGHT;
    // The holder carries the layout size, the view and the press, while the visible parts hang
    // from this inner card.
    GameObject* card = ShellWidgets::Card(holder, {.name = "Card"});
    auto* view = holder->AddComponent<MatchProgressionElement>();
    // The flag, nation and result are made blank here, and the view keeps them so that they can be
    // filled for each fixture.
    view->NationImage = Flag(card, "Flag", 0, 28, FLAG_WIDTH);
    view->NationNameText = ShellWidgets::CentredLine(
        card, "Nation", RectDef::TopCentre({0, 138}, {CARD_WIDTH - 16, 32}), "",
        Theme::TYPE_BODY + 2, Theme::TEXT, true);
    view->WinLoseText = ShellWidgets::CentredLine(
        card, "Result", RectDef::TopCentre({0, 178}, {CARD_WIDTH - 16, 30}), "", Theme::TYPE_BODY,
        Theme::GOLD, true);
    auto* button = holder->AddComponent<engine::Button>();
    // The press feedback shows on the card's "Face" child, because the holder that owns the button
    // draws nothing itself. The lookup depends on that child's name.
    button->targetGraphic = card->Find("Face")->GetComponent<engine::Image>();
    ShellWidgets::ApplyFeedback(*button);
    button->onClick.AddPersistentListener([view = Ref<MatchProgressionElement>(view)] {
        if (view)
            view->OpenMatchInfoPanel();
    });
    engine::Button* more =
        ShellWidgets::RoundButton(card, "ExtraOptions", RectDef::At({1, 0}, {-22, 22}, {36, 36}),
                                  Theme::BLUE, Theme::BLUE_DARK);
    ShellWidgets::CentredLine(more->gameObject(), "Glyph", RectDef::Stretch(), "i", 20, Theme::TEXT,
                              true);
    // The small "i" button opens the same panel as a press anywhere else on the card.
    more->onClick.AddPersistentListener([view = Ref<MatchProgressionElement>(view)] {
        if (view)
            view->OpenMatchInfoPanel();
    });
    view->ExtraOptionsButton = more->gameObject();
    SkipControl(holder, card, *view);
    return view;
}

// Lays out the top of the screen: the season header, the bar with a season badge at each end, and
// the next-match line. The texts start empty, and each is stored on the screen, which is how they
// are reached later.
void Progress(GameObject& panel, MatchProgression& screen) {
    screen.CurrentSeasonHeaderText =
        ShellWidgets::CentredLine(&panel, Names::HEADER, RectDef::TopCentre({0, 16}, {480, 56}), "",
                                  Theme::TYPE_TITLE, Theme::TEXT, true);
    GameObject* row = engine::UiFactory::CreateUiObject(&panel, "ProgressRow",
                                                        RectDef::TopCentre({0, 84}, {492, 48}));
    // Makes a badge called name + "Badge" with a text called name filling it, and returns the
    // text. The badge itself is not stored; Chrome gets back to it as the text's parent.
    auto box = [&](const char* name, float x, engine::Color colour) {
        GameObject* b = ShellWidgets::Badge(row, std::string(name) + "Badge",
                                            RectDef::At({0.5f, 0.5f}, {x, 0}, {48, 48}), colour,
                                            Theme::GOLD_DARK)
                            ->gameObject();
        return ShellWidgets::CentredLine(b, name, RectDef::Stretch(), "", Theme::TYPE_BODY,
                                         Theme::TEXT, true);
    };
    // The badges are centred 216 from the middle and 48 wide, so their inner edges are at 192. The
    // bar is 360 wide and ends at 180, which leaves 12 on each side.
    screen.CurrentSeasonText_MatchesProgressionBarBox =
        box(Names::CURRENT_SEASON, -216, Theme::GOLD);
    screen.NextSeasonText_MatchesProgressionBarBox = box(Names::NEXT_SEASON, 216, Theme::SLATE);
    // The bar is a display and cannot be dragged. Its range runs to (7 + 1) * 10 = 80, which is
    // ten units for each fixture and ten more.
    screen.MatchesProgressionBar =
        engine::UiFactory::CreateSlider(row, {.name = Names::PROGRESS_BAR,
                                              .rect = RectDef::At({0.5f, 0.5f}, {}, {360, 16}),
                                              .minValue = 0,
                                              .maxValue = static_cast<float>((FIXTURES + 1) * 10),
                                              .interactable = false,
                                              .background = Theme::Rounded(Theme::CARD_INSET, 8),
                                              .fill = Theme::Rounded(Theme::GREEN, 8)});
    screen.NextMatchText = ShellWidgets::CentredLine(&panel, Names::NEXT_MATCH,
                                                     RectDef::TopCentre({0, 146}, {492, 34}), "",
                                                     Theme::TYPE_BODY + 2, Theme::GOLD, true);
}

// Places the club's own card and the strip of fixtures. Both are left empty here: the screen
// receives the places and the function that makes a card.
void Cards(GameObject& panel, MatchProgression& screen) {
    ShellWidgets::CentredLine(&panel, "YourClub", RectDef::TopCentre({0, 188}, {300, 24}),
                              "YOUR CLUB", Theme::TYPE_CAPTION, Theme::TEXT_MUTED, true);
    GameObject* userCard = engine::UiFactory::CreateUiObject(
        &panel, Names::USER_CARD,
        RectDef::TopCentre({0, 214}, {CARD_WIDTH * 0.8f, CARD_HEIGHT * 0.7f}));
    // The scale applies to whatever is put inside as well, so a full 200 by 236 card would be
    // drawn at 150 by 177.
    userCard->transform()->SetLocalScale({0.75f, 0.75f, 1});
    screen.PlayerTeamCardLocationRef = userCard;
    // The mask cuts off the cards that run past the screen's sides. It is 20 taller than a card,
    // so the centred row has 10 to spare above and below.
    GameObject* viewport = engine::UiFactory::CreateUiObject(
        &panel, "FixtureViewport",
        RectDef::TopCentre({0, ROW_TOP}, {engine::UI_WIDTH, CARD_HEIGHT + 20}));
    viewport->AddComponent<engine::RectMask>();
    // Seven cards and the six gaps between them: 7 * 200 + 6 * 50 = 1700.
    const float width = FIXTURES * CARD_WIDTH + (FIXTURES - 1) * CARD_GAP;
    GameObject* row = engine::UiFactory::CreateUiObject(
        viewport, Names::FIXTURES, RectDef::At({0.5f, 0.5f}, {}, {width, CARD_HEIGHT}));
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = CARD_GAP;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    // Without forced expansion the cards keep their preferred size and the exact gap, which the
    // snap distance below relies on.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    screen.ContentRef = row;
    // One snap step is a card and its gap, 200 + 50 = 250, so each step moves the row by one
    // fixture. It is taken from the same constants as the layout, so the two stay in agreement.
    screen.ScrollSnapMultiplier = static_cast<int>(CARD_WIDTH + CARD_GAP);
    // A function stands in for a prefab: the screen calls it with a parent and gets a finished
    // card with its presses already connected.
    screen.MatchProgressionElementPrefab = &MakeCard;
}

// The button starts at 400 + 236 + 40 = 676. The viewport ends at 400 + 256 = 656, so there are 20
// between them.
void PlayButton(GameObject& panel, MatchProgression& screen) {
    ShellWidgets::PillButton(
        &panel, {.name = Names::PLAY,
                 .rect = RectDef::TopCentre({0, ROW_TOP + CARD_HEIGHT + 40}, {380, 76}),
                 .label = "PLAY MATCH",
                 .labelSize = 30,
                 .onClick = [screen = Ref<MatchProgression>(&screen)] {
                     if (screen)
                         screen->LoadSimulation();
                 }});
}

// Makes a caption and an empty value side by side and returns the value. The caption's object is
// called name + "Caption", and InfoParts finds it by that same suffix, so the two must change
// together.
engine::Text* InfoRow(GameObject* card, const char* caption, const char* name, float y) {
    ShellWidgets::CentredLine(card, std::string(name) + "Caption",
                              RectDef::TopCentre({-90, y}, {170, 30}), caption,
                              Theme::TYPE_CAPTION + 2, Theme::TEXT_MUTED, true);
    return ShellWidgets::CentredLine(card, name, RectDef::TopCentre({90, y}, {200, 30}), "",
                                     Theme::TYPE_BODY + 2, Theme::TEXT, true);
}

// Builds the match info panel over the whole season screen, with a backdrop behind its card. One
// panel serves all the fixtures, so its flags and values are stored on the screen to be filled for
// the fixture being shown.
void InfoPanel(GameObject& panel, MatchProgression& screen) {
    GameObject* root =
        engine::UiFactory::CreateUiObject(&panel, Names::INFO_PANEL, RectDef::Stretch());
    engine::UiFactory::CreatePanel(root, {.name = "Backdrop", .sprite = {.fill = Theme::BLOCKER}});
    // Records and InfoParts look this card up as "InfoCard", and InfoParts also looks up
    // "InfoTitle" and "Versus", so these names are more than labels.
    GameObject* card = ShellWidgets::Card(
        root, {.name = "InfoCard", .rect = RectDef::At({0.5f, 0.5f}, {0, -40}, {460, 480})});
    ShellWidgets::CentredLine(card, "InfoTitle", RectDef::TopCentre({0, 20}, {400, 40}),
                              "MATCH INFO", Theme::TYPE_HEADING, Theme::GOLD, true);
    screen.MatchInfoPanel_PlayerFlagIcon = Flag(card, "PlayerFlag", -110, 76, 120);
    screen.MatchInfoPanel_OppositeFlagIcon = Flag(card, "OpponentFlag", 110, 76, 120);
    ShellWidgets::CentredLine(card, "Versus", RectDef::TopCentre({0, 100}, {60, 34}), "vs",
                              Theme::TYPE_HEADING, Theme::TEXT, true);
    // The rows are 44 apart and 30 high, so the last one ends at 268 + 30 = 298. The SCORECARD
    // button that Records adds starts at 306.
    screen.MatchInfoPanel_MatchTarget = InfoRow(card, "TARGET", Names::INFO_TARGET, 180);
    screen.MatchInfoPanel_PlayerMatchScore = InfoRow(card, "YOUR SCORE", Names::INFO_SCORE, 224);
    screen.MatchInfoPanel_WinStatus = InfoRow(card, "RESULT", Names::INFO_RESULT, 268);
    ShellWidgets::PillButton(card, {.name = Names::INFO_CLOSE,
                                    .rect = RectDef::At({0.5f, 1}, {0, -24}, {220, 58}),
                                    .label = "CLOSE",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [screen = Ref<MatchProgression>(&screen)] {
                                        if (screen)
                                            screen->CloseMatchInfoPanel();
                                    }});
    // The panel starts closed. Records and InfoParts still reach into it through the stored root.
    root->SetActive(false);
    screen.MatchInfoPanel = root;
}

// The club's records, and the scorecard of a played fixture from its info panel.
void Records(GameObject& panel, MatchProgression& screen) {
    // The scorecard screen has to exist first, because the records screen opens its fixtures in
    // it. With the default argument it comes with WATCH AGAIN.
    Ref<RecordsScreen> records(
        RecordsScreenBuilder::BuildRecords(*RecordsScreenBuilder::BuildScorecard()));
    ShellWidgets::PillButton(&panel, {.name = Names::RECORDS,
                                      .rect = RectDef::TopCentre({176, 200}, {150, 48}),
                                      .label = "RECORDS",
                                      .style = ButtonStyle::Blue,
                                      .labelSize = Theme::TYPE_CAPTION + 3,
                                      .onClick = [records] {
                                          if (records)
                                              records->Open();
                                      }});
    // InfoPanel must have run by now. Without its card the RECORDS button is still made, but the
    // SCORECARD button is left out.
    GameObject* infoCard =
        screen.MatchInfoPanel ? screen.MatchInfoPanel->Find("InfoCard") : nullptr;
    if (!infoCard)
        return;
    engine::Button* button = ShellWidgets::PillButton(
        infoCard, {.name = Names::INFO_SCORECARD,
                   .rect = RectDef::TopCentre({0, 306}, {220, 50}),
                   .label = "SCORECARD",
                   .style = ButtonStyle::Secondary,
                   .onClick = [records, s = Ref<MatchProgression>(&screen)] {
                       // The season and match number are read at the moment of the press, so one
                       // button serves whichever fixture the screen currently holds in
                       // MatchInfoPanel_Match. If the relay, the screen or the records are gone,
                       // the press does nothing.
                       const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
                       if (records && s && relay)
                           records->ShowKeptScorecard(relay->SeasonNo,
                                                      s->MatchInfoPanel_Match.MatchNo);
                   }});
    screen.MatchInfoPanel_ScorecardButton = button->gameObject();
}

// A missing part gives an empty Ref, so Chrome can pass on the screen's fields without testing
// each one.
Ref<GameObject> ObjectOf(const engine::Component* part) {
    return Ref<GameObject>(part ? part->gameObject() : nullptr);
}

// Used for the season badges, whose texts are stored on the screen while the badges around them
// are not.
Ref<GameObject> ParentOf(const engine::Component* part) {
    return Ref<GameObject>(part ? part->gameObject()->parent() : nullptr);
}

// Collects the info panel's pieces for SeasonScreenChrome, some from the screen's fields and the
// others by name. With no panel or no card it returns an empty set.
SeasonScreenChrome::InfoPanel InfoParts(const MatchProgression& screen) {
    GameObject* card = screen.MatchInfoPanel ? screen.MatchInfoPanel->Find("InfoCard") : nullptr;
    if (!card)
        return {};
    SeasonScreenChrome::InfoPanel info{
        .card = card,
        .title = card->Find("InfoTitle"),
        .playerFlag = ObjectOf(screen.MatchInfoPanel_PlayerFlagIcon.Get()),
        .opponentFlag = ObjectOf(screen.MatchInfoPanel_OppositeFlagIcon.Get()),
        .versus = card->Find("Versus"),
        .rows = {},
        .scorecard = screen.MatchInfoPanel_ScorecardButton,
        .close = card->Find(Names::INFO_CLOSE)};
    // Each row goes in as a caption and value pair, using the names that InfoRow gave them. A row
    // added to InfoPanel has to be added to this list too.
    for (const char* row : {Names::INFO_TARGET, Names::INFO_SCORE, Names::INFO_RESULT})
        info.rows.emplace_back(card->Find(std::string(row) + "Caption"), card->Find(row));
    return info;
}

// In a small window the screen covers the menu's bars, so it offers the way home itself.
void Chrome(GameObject& panel, const MatchProgression& screen) {
    auto* layer = panel.AddComponent<engine::Canvas>();
    auto* chrome = panel.AddComponent<SeasonScreenChrome>();
    GameObject* backdrop =
        engine::UiFactory::CreatePanel(&panel, {.name = "CompactBackdrop",
                                                .sprite = {.fill = Theme::BACKGROUND_TOP,
                                                           .bottomFill = Theme::BACKGROUND_BOTTOM}})
            ->gameObject();
    // Siblings are drawn in order, so the backdrop goes first, behind everything else on the
    // panel, and HOME takes the next place.
    backdrop->SetSiblingIndex(0);
    backdrop->SetActive(false);
    // HOME presses the menu's own tab instead of closing this screen itself, so leaving this way
    // runs the same path as the menu bar.
    GameObject* home = ShellWidgets::PillButton(
                           &panel, {.name = Names::HOME,
                                    .rect = RectDef::TopLeft({}, {120, 48}),
                                    .label = "HOME",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [] { MenuNavigationBuilder::PressTab(HOME_TAB); }})
                           ->gameObject();
    // Under a fixture's panel, which covers the screen.
    home->SetSiblingIndex(1);
    home->SetActive(false);
    // From here the chrome is given the panel's pieces. Those found by name rely on the names used
    // by the functions above, so renaming an object means changing its lookup here as well.
    chrome->layer = layer;
    chrome->backdrop = backdrop;
    chrome->home = home;
    chrome->header = ObjectOf(screen.CurrentSeasonHeaderText.Get());
    chrome->records = panel.Find(Names::RECORDS);
    chrome->progress = panel.Find("ProgressRow");
    chrome->currentBadge = ParentOf(screen.CurrentSeasonText_MatchesProgressionBarBox.Get());
    chrome->nextBadge = ParentOf(screen.NextSeasonText_MatchesProgressionBarBox.Get());
    chrome->progressBar = ObjectOf(screen.MatchesProgressionBar.Get());
    chrome->nextMatch = ObjectOf(screen.NextMatchText.Get());
    // The caption and the club's card go together as one group.
    chrome->clubCard = {panel.Find("YourClub"), screen.PlayerTeamCardLocationRef};
    chrome->fixtures = panel.Find("FixtureViewport");
    chrome->cards = screen.ContentRef;
    chrome->play = panel.Find(Names::PLAY);
    chrome->info = InfoParts(screen);
}

}  // namespace

// The order of the calls matters. Records puts its SCORECARD button on the card that InfoPanel
// makes, and Chrome comes last because it gathers the pieces that all the others have built. A new
// part that the chrome should know about must be built before it.
void BuildSeasonScreen(GameObject& panel) {
    auto* screen = panel.AddComponent<MatchProgression>();
    screen->teamSymbols = panel.AddComponent<FlagArt>();
    Progress(panel, *screen);
    Cards(panel, *screen);
    PlayButton(panel, *screen);
    InfoPanel(panel, *screen);
    Records(panel, *screen);
    Chrome(panel, *screen);
}
