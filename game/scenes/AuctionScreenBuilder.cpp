// The auction panel's objects, their places and the references its controller and cards need.
#include "game/scenes/AuctionScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/roster/Team.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/PlayerAvailableRosterCard.h"
#include "game/screens/team/PlayerCardArt.h"
#include "game/screens/team/PlayerPlayingXICard.h"
#include "game/ui/FlagArt.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <functional>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using Names = AuctionScreenBuilder;

namespace {

constexpr float MARGIN = 12;
constexpr float HEADER_TOP = 12;
constexpr float HEADER_HEIGHT = 76;
constexpr float SORT_TOP = 100;
constexpr float SORT_HEIGHT = 36;
constexpr float TITLES_TOP = 146;
// Rows run downwards: header 12 to 88, sort buttons 100 to 136, column titles 146 to 168, then the
// columns. A height changed here has to be followed through the tops below it.
constexpr float COLUMNS_TOP = 172;
// Space kept free under the columns. The next button takes 14 + 60 = 74 of it, which leaves 10
// between the two.
constexpr float COLUMNS_BOTTOM = 84;
constexpr float COLUMN_WIDTH = 252;
constexpr float NEXT_WIDTH = 260;
constexpr float NEXT_HEIGHT = 60;

// The two card styles differ in button name, label, button style and kit colour; the layout itself
// comes from PlayerCardArt::Build for both.
PlayerCardStyle XICardStyle() {
    return {.actionName = Names::REMOVE_BUTTON,
            .actionLabel = "RELEASE",
            .actionStyle = ButtonStyle::Secondary,
            .kit = Theme::GREEN};
}

PlayerCardStyle RosterCardStyle() {
    return {.actionName = Names::BUY_BUTTON,
            .actionLabel = "BUY",
            .actionStyle = ButtonStyle::Primary,
            .kit = Theme::BLUE};
}

// Calls the controller's action when the button is pressed, if the controller is still there.
void Bind(engine::Button& button, Ref<PlayerAuctionController> controller,
          void (PlayerAuctionController::*action)()) {
    // Both the Ref and the member pointer are copied into the listener, so they outlast this call.
    // The brackets around the ->* expression are required, because a call binds tighter than ->*.
    button.onClick.AddPersistentListener([controller, action] {
        if (controller)
            (controller.Get()->*action)();
    });
}

// The frame is a second object with a clear fill on the same rectangle, so the controller can
// change the emblem's picture without touching the outline. Only the emblem is returned, as the
// frame never changes.
engine::Image* TeamEmblem(GameObject* header) {
    engine::Image* emblem =
        ShellWidgets::Decoration(header, Names::TEAM_EMBLEM, RectDef::LeftMiddle({14, 0}, {66, 44}),
                                 Theme::Rounded(Theme::SLATE, FlagArt::CORNER_RADIUS));
    ShellWidgets::Decoration(header, "EmblemFrame", RectDef::LeftMiddle({14, 0}, {66, 44}),
                             {.fill = Theme::CLEAR,
                              .cornerRadius = FlagArt::CORNER_RADIUS,
                              .outlineWidth = Theme::OUTLINE,
                              .outlineColor = Theme::BAR_EDGE});
    return emblem;
}

// Builds the "count/limit" chip and returns just the count, the part that changes during play. The
// limit is written once from Team::PLAYING_XI_LIMIT.
Text* CounterChip(GameObject* header) {
    engine::Sprite face = Theme::Rounded(Theme::PILL, 26);
    face.outlineWidth = Theme::OUTLINE;
    face.outlineColor = Theme::BAR_EDGE;
    GameObject* chip = ShellWidgets::Decoration(header, "CounterChip",
                                                RectDef::RightMiddle({14, 0}, {136, 52}), face)
                           ->gameObject();
    engine::Image* jersey =
        IconFactory::Jersey(chip, "Jersey", RectDef::LeftMiddle({12, 0}, {0, 0}), 28);
    IconFactory::SetTint(*jersey, Theme::TEXT_SOFT);
    // Right aligned in a box from 44 to 84, with the limit starting at 86, so one digit or two end
    // at the same place beside the slash.
    Text* count =
        ShellWidgets::Line(chip, Names::XI_COUNTER, RectDef::LeftMiddle({44, 0}, {40, 44}), "0",
                           Theme::TYPE_NUMBER + 4, Theme::GOLD, true, engine::HAlign::Right);
    count->verticalAlignment = engine::VAlign::Middle;
    Text* limit = ShellWidgets::Line(chip, "Limit", RectDef::LeftMiddle({86, 0}, {44, 44}),
                                     "/" + std::to_string(Team::PLAYING_XI_LIMIT), Theme::TYPE_BODY,
                                     Theme::TEXT_SOFT, true);
    limit->verticalAlignment = engine::VAlign::Middle;
    return count;
}

// Stores the emblem and the counter text in the controller, so the controller has to be on the
// panel before this is called.
void Header(GameObject& panel, PlayerAuctionController& controller) {
    GameObject* header = ShellWidgets::Card(
        &panel, {.name = "AuctionHeader",
                 .rect = RectDef::At({0.5f, 0}, {0, HEADER_TOP},
                                     {engine::UI_WIDTH - 2 * MARGIN, HEADER_HEIGHT})});
    controller.PlayerTeamImage = TeamEmblem(header);
    ShellWidgets::Line(header, "Title", RectDef::TopLeft({94, 12}, {250, 32}), "Player Auction",
                       Theme::TYPE_HEADING, Theme::TEXT, true);
    ShellWidgets::Line(header, "Subtitle", RectDef::TopLeft({94, 44}, {250, 22}),
                       "Pick your playing XI", Theme::TYPE_CAPTION, Theme::TEXT_SOFT, false);
    controller.PlayingXICounterText = CounterChip(header);
}

engine::Button* SortButton(GameObject& panel, int index, const char* name, const char* label) {
    // The caption in SortRow starts at 12 + 8 = 20 and is 92 wide, so it ends at 112, exactly
    // where the first button begins. Change one and the other must follow.
    constexpr float LEFT = 112, GAP = 8;
    // Three equal buttons share what is left after the caption, the right margin and two gaps, so
    // the third one ends at UI_WIDTH - MARGIN, in line with the right column.
    const float width = (engine::UI_WIDTH - LEFT - MARGIN - 2 * GAP) / 3;
    const float x = LEFT + static_cast<float>(index) * (width + GAP);
    return ShellWidgets::PillButton(&panel,
                                    {.name = name,
                                     .rect = RectDef::TopLeft({x, SORT_TOP}, {width, SORT_HEIGHT}),
                                     .label = label,
                                     .style = ButtonStyle::Blue,
                                     .labelSize = Theme::TYPE_CAPTION + 1});
}

// Creates the three buttons, keeps them in refs for the caller and only then binds them, because
// Bind receives a reference made from those pointers.
void SortRow(GameObject& panel, Ref<PlayerAuctionController> controller, AuctionScreenRefs& refs) {
    Text* caption = ShellWidgets::Line(&panel, "SortCaption",
                                       RectDef::TopLeft({MARGIN + 8, SORT_TOP}, {92, SORT_HEIGHT}),
                                       "SORT BY", Theme::TYPE_CAPTION, Theme::TEXT_MUTED, true);
    caption->verticalAlignment = engine::VAlign::Middle;
    refs.sortByLevel = SortButton(panel, 0, Names::SORT_BY_LEVEL, "Level");
    refs.sortByName = SortButton(panel, 1, Names::SORT_BY_NAME, "Name");
    refs.sortByCost = SortButton(panel, 2, Names::SORT_BY_COST, "Cost");
    Bind(*refs.sortByLevel, controller, &PlayerAuctionController::SortCardsByLevel);
    Bind(*refs.sortByName, controller, &PlayerAuctionController::SortCardsByName);
    Bind(*refs.sortByCost, controller, &PlayerAuctionController::SortCardsByCost);
}

// A framed column with its title; returns the container its cards go into.
GameObject* Column(GameObject& panel, const char* name, const char* title, float x) {
    ShellWidgets::Line(&panel, std::string(name) + "Title",
                       RectDef::TopLeft({x + 8, TITLES_TOP}, {COLUMN_WIDTH - 16, 22}), title,
                       Theme::TYPE_CAPTION, Theme::TEXT_SOFT, true);
    // The anchors span the panel's full height, so the size's second number is a difference from
    // that height, not a height. It is -(172 + 84) = -256: in a panel 900 high the column is 644
    // high and runs from 172 to 816, which leaves 84 below.
    return ShellWidgets::FramedList(&panel, name,
                                    {.anchorMin = {0, 0},
                                     .anchorMax = {0, 1},
                                     .pivot = {0, 0},
                                     .position = {x, COLUMNS_TOP},
                                     .size = {COLUMN_WIDTH, -(COLUMNS_TOP + COLUMNS_BOTTOM)}},
                                    Theme::SPACE_S + 2)
        .content;
}

// A card of either column: its labels wired and its button calling `action` on it.
template <typename Card>
Card* MakeCard(GameObject* container, const PlayerCardStyle& style, void (Card::*action)()) {
    // Card can be any component that has these five label fields. Its type is deduced from the
    // member pointer, so the action and the component it is called on cannot be of different
    // classes.
    PlayerCardParts parts = PlayerCardArt::Build(container, style);
    auto* card = parts.root->AddComponent<Card>();
    card->playerLevel = parts.level;
    card->playerName = parts.name;
    card->playerCost = parts.cost;
    card->playerFollowers = parts.followers;
    card->playerStarRow = parts.stars;
    // The button holds a Ref and not the raw pointer, so a press that arrives when the card
    // component is gone is ignored.
    Ref<Card> ref(card);
    parts.action->onClick.AddPersistentListener([ref, action] {
        if (ref)
            (ref.Get()->*action)();
    });
    return card;
}

// A plain function taking only the container, so its address can be stored as the controller's
// card prefab; the style and the action are fixed here.
PlayerPlayingXICard* MakeXICard(GameObject* container) {
    return MakeCard(container, XICardStyle(), &PlayerPlayingXICard::RemovePlayer);
}

PlayerAvailableRosterCard* MakeRosterCard(GameObject* container) {
    return MakeCard(container, RosterCardStyle(), &PlayerAvailableRosterCard::BuyPlayer);
}

}  // namespace

// The order matters: the controller is added first because the header, the sort row and the
// columns all write into it or bind to it.
AuctionScreenRefs AuctionScreenBuilder::Build(GameObject& panel) {
    AuctionScreenRefs refs;
    auto* controller = panel.AddComponent<PlayerAuctionController>();
    refs.controller = controller;
    // The flag art is a component of the same panel, so it shares the panel's lifetime with the
    // controller that points to it.
    controller->teamSymbols = panel.AddComponent<FlagArt>();
    Header(panel, *controller);
    SortRow(panel, controller, refs);
    controller->playingXIContent = Column(panel, PLAYING_XI_LIST, "PLAYING XI", MARGIN);
    // Placed from the right edge, so both columns keep the same outer margin and any extra screen
    // width goes into the gap between them.
    controller->availableRosterContent =
        Column(panel, AVAILABLE_LIST, "AVAILABLE", engine::UI_WIDTH - MARGIN - COLUMN_WIDTH);
    controller->playingXIPlayerCardPrefab = &MakeXICard;
    controller->availableRosterPlayerCardPrefab = &MakeRosterCard;
    refs.nextButton = ShellWidgets::PillButton(
        &panel, {.name = NEXT_BUTTON,
                 .rect = RectDef::At({0.5f, 1}, {0, -14}, {NEXT_WIDTH, NEXT_HEIGHT}),
                 .label = "NEXT"});
    // Bound before it is hidden, so whoever shows the button later has only to activate the
    // object. The controller gets that object, while the caller gets the button in refs.
    Bind(*refs.nextButton, controller, &PlayerAuctionController::TutorialNext);
    controller->nextButton = refs.nextButton->gameObject();
    refs.nextButton->gameObject()->SetActive(false);
    return refs;
}
