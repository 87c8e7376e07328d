// The team management panel's objects, places and references, and its two card templates.
#include "game/scenes/TeamManagementScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/team/TeamConfidenceCard.h"
#include "game/screens/team/TeamConfidenceContentManager.h"
#include "game/screens/team/TeamInjuryCard.h"
#include "game/screens/team/TeamInjuryContentManager.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using Names = TeamManagementScreenBuilder;

namespace {

constexpr float MARGIN = 12;
constexpr float WIDTH = engine::UI_WIDTH - 2 * MARGIN;
constexpr float HEADER_HEIGHT = 76;
constexpr float PANEL_TOP = 100;
// Room for a title and a two-line sentence under it, which wraps rather than being cut short.
constexpr float TITLE_ROW = 64;
// The confidence list's two heights: 300 leaves room for the injury panel below, 604 takes that
// room as well and ends at 100 + 64 + 604 = 768.
constexpr float LIST_WITH_INJURIES = 300;
constexpr float LIST_ALONE = 604;
// 100 + 64 + 300 + 10 = 474, which puts the injury panel 10 units under the shorter confidence
// list. It follows when the title row or that list height changes.
constexpr float INJURY_TOP = PANEL_TOP + TITLE_ROW + LIST_WITH_INJURIES + 10;
constexpr float INJURY_LIST = 244;
constexpr float CARD_HEIGHT = 84;
constexpr float CARD_INSET = 12;
constexpr float BADGE = 50;
constexpr float TEXT_LEFT = CARD_INSET + BADGE + 12;
constexpr float CARE_BUTTON_WIDTH = 132;
constexpr float CARE_BUTTON_HEIGHT = 60;
constexpr const char* STAR = "\u2605";

// Ties a button's click to a member function. The target is held as a Ref and tested at the click,
// so a button whose target is gone does nothing. Target and method must agree on T, which the
// compiler checks.
template <typename T>
void Bind(engine::Button& button, Ref<T> target, void (T::*action)()) {
    button.onClick.AddPersistentListener([target, action] {
        if (target)
            (target.Get()->*action)();
    });
}

// In the chip's place while the XI is short: care cannot fill it, the auction can.
GameObject* AuctionButton(GameObject* header, TeamManagementController& controller) {
    // Has the same anchor, offset and width as the confidence chip, so the two would cover each
    // other if both were shown. This one therefore starts hidden.
    engine::Button* button =
        ShellWidgets::PillButton(header, {.name = Names::AUCTION_BUTTON,
                                          .rect = RectDef::RightMiddle({12, 0}, {112, 52}),
                                          .label = "AUCTION",
                                          .style = ButtonStyle::Gold});
    Bind(*button, Ref(&controller), &TeamManagementController::OpenAuction);
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

// The team's confidence against the start check's 60 %.
Text* ConfidenceChip(GameObject* header) {
    engine::Sprite face = Theme::Rounded(Theme::PILL, 24);
    face.outlineWidth = Theme::OUTLINE;
    face.outlineColor = Theme::BAR_EDGE;
    GameObject* chip = ShellWidgets::Decoration(header, "ConfidenceChip",
                                                RectDef::RightMiddle({12, 0}, {112, 56}), face)
                           ->gameObject();
    ShellWidgets::Line(chip, "Caption", RectDef::TopLeft({0, 6}, {112, 16}), "CONFIDENCE",
                       Theme::TYPE_SMALLEST, Theme::TEXT_MUTED, true, engine::HAlign::Center);
    return ShellWidgets::Line(chip, Names::TEAM_CONFIDENCE, RectDef::TopLeft({0, 22}, {112, 28}),
                              "", Theme::TYPE_BODY + 2, Theme::GOLD, true, engine::HAlign::Center);
}

void Header(GameObject& panel, TeamManagementController& controller) {
    GameObject* header = ShellWidgets::Card(
        &panel,
        {.name = "TeamHeader", .rect = RectDef::TopLeft({MARGIN, 12}, {WIDTH, HEADER_HEIGHT})});
    engine::Image* badge = ShellWidgets::Badge(
        header, "Badge", RectDef::LeftMiddle({14, 0}, {52, 52}), Theme::BLUE, Theme::BLUE_DARK);
    IconFactory::Jersey(badge->gameObject(), "Icon", RectDef::At({0.5f, 0.5f}, {}, {0, 0}), 32);
    ShellWidgets::Line(header, "Title", RectDef::TopLeft({80, 10}, {380, 34}), "Team Care",
                       Theme::TYPE_HEADING, Theme::TEXT, true);
    ShellWidgets::Line(header, "Subtitle", RectDef::TopLeft({80, 44}, {300, 22}),
                       "Keep your XI confident and fit", Theme::TYPE_CAPTION, Theme::TEXT_SOFT,
                       false);
    controller.teamConfidenceText = ConfidenceChip(header);
    // ConfidenceChip must have run first, and the name must stay the one it gives the object: that
    // helper returns just the value text, so this lookup is how the controller gets the chip
    // itself.
    controller.confidenceChip = header->Find("ConfidenceChip");
    controller.auctionButton = AuctionButton(header, controller);
}

// The round grade badge of a card: the number with a star under it.
Text* StarBadge(GameObject* card) {
    engine::Image* badge =
        ShellWidgets::Badge(card, "StarBadge", RectDef::LeftMiddle({CARD_INSET, 0}, {BADGE, BADGE}),
                            Theme::CARD_INSET, Theme::GOLD_DARK);
    Text* stars =
        ShellWidgets::Line(badge->gameObject(), "Stars", RectDef::TopLeft({0, 5}, {BADGE, 24}), "0",
                           Theme::TYPE_BODY + 2, Theme::TEXT, true, engine::HAlign::Center);
    ShellWidgets::Line(badge->gameObject(), "Star", RectDef::TopLeft({0, 27}, {BADGE, 18}), STAR,
                       Theme::TYPE_CAPTION, Theme::GOLD, false, engine::HAlign::Center);
    return stars;
}

// A care button: what it does on a small line, and the price with a coin.
engine::Button* CareButton(GameObject* card, const char* name, const char* action,
                           ButtonStyle style, Text*& cost) {
    engine::Button* button = ShellWidgets::PillButton(
        card,
        {.name = name,
         .rect = RectDef::RightMiddle({CARD_INSET, 0}, {CARE_BUTTON_WIDTH, CARE_BUTTON_HEIGHT}),
         .style = style});
    GameObject* object = button->gameObject();
    const Color ink = ShellWidgets::LabelColor(style);
    ShellWidgets::Line(object, "Action", RectDef::TopLeft({0, 6}, {CARE_BUTTON_WIDTH, 18}), action,
                       Theme::TYPE_SMALLEST, ink, true, engine::HAlign::Center);
    IconFactory::Coin(object, "Coin", RectDef::TopLeft({14, 26}, {22, 22}), 22);
    // The price text goes back to the caller through the reference and starts empty. It spans 40
    // to 122 of the 132 unit button, clear of the coin, which ends at 36.
    cost = ShellWidgets::Line(object, Names::COST,
                              RectDef::TopLeft({40, 24}, {CARE_BUTTON_WIDTH - 50, 26}), "",
                              Theme::TYPE_BODY, ink, true, engine::HAlign::Center);
    return button;
}

// The frame that both kinds of card share. The height is set here and the width is left at 0, so a
// card's width is not decided in this function.
GameObject* CardFace(GameObject* container, const char* name) {
    return ShellWidgets::Card(container,
                              {.name = name, .rect = RectDef::TopLeft({0, 0}, {0, CARD_HEIGHT})});
}

// Builds a confidence card inside the container and returns its component. ConfidencePanel stores
// this function as the manager's cardPrefab, so it takes the place of a template object: its
// signature has to fit that field, and each call makes a new card. Name, value and price are left
// empty and the grade at 0, and the card receives the references needed to fill them.
TeamConfidenceCard* MakeConfidenceCard(GameObject* container) {
    GameObject* root = CardFace(container, Names::CONFIDENCE_CARD);
    auto* card = root->AddComponent<TeamConfidenceCard>();
    card->starsText = StarBadge(root);
    card->playerNameText =
        ShellWidgets::Line(root, Names::NAME, RectDef::TopLeft({TEXT_LEFT, 12}, {270, 28}), "",
                           Theme::TYPE_BODY, Theme::TEXT, true);
    // The bar spans 74 to 274 and the value text starts at 74 + 208 = 282, so widening the bar
    // means moving the text. It is not interactable, because it shows a value and takes no input.
    card->confidenceSlider = engine::UiFactory::CreateSlider(
        root, {.name = "ConfidenceSlider",
               .rect = RectDef::TopLeft({TEXT_LEFT, 50}, {200, 14}),
               .interactable = false,
               .background = Theme::Rounded(Theme::CARD_INSET, 7),
               .fill = {.fill = Theme::GREEN, .bottomFill = Theme::GREEN_DARK, .cornerRadius = 7}});
    // A display bar, drawn in full colour.
    card->confidenceSlider->disabledTint = card->confidenceSlider->normalTint;
    card->confidenceValueText = ShellWidgets::Line(
        root, Names::CONFIDENCE_VALUE, RectDef::TopLeft({TEXT_LEFT + 208, 44}, {70, 26}), "",
        Theme::TYPE_CAPTION + 1, Theme::TEXT_SOFT, true);
    Text* cost = nullptr;
    // The +10 is fixed label text, while the effect of a press is decided in
    // TeamConfidenceCard::OnButtonPressed. The two have to be changed together.
    engine::Button* boost =
        CareButton(root, Names::BOOST_BUTTON, "BOOST +10", ButtonStyle::Primary, cost);
    card->boostCostText = cost;
    Bind(*boost, Ref<TeamConfidenceCard>(card), &TeamConfidenceCard::OnButtonPressed);
    return card;
}

// Three marks for the three levels, lit up to the player's level.
void InjuryMarks(GameObject* root, TeamInjuryCard& card) {
    ShellWidgets::Line(root, "InjuryLabel", RectDef::TopLeft({TEXT_LEFT, 48}, {70, 24}), "INJURY",
                       Theme::TYPE_SMALLEST, Theme::TEXT_MUTED, true);
    // Pointers to the card's own fields, so that the loop can fill them by index. The order is the
    // injury level: index 0 is level one, and swapping entries would hand the card the wrong mark
    // for a level.
    engine::Ref<engine::GameObject>* marks[] = {&card.levelOneInjury, &card.levelTwoInjury,
                                                &card.levelThreeInjury};
    for (int i = 0; i < 3; ++i) {
        // The three marks stand at x = 144, 174 and 204; circles of 24 leave 6 units between them.
        const float x = TEXT_LEFT + 70 + static_cast<float>(i) * 30;
        // The slot is a separate object at the same place as the mark and is not handed to the
        // card, so it can stay visible when the mark above it is switched off. Slot names count
        // from 0, mark names from 1.
        ShellWidgets::Decoration(root, "MarkSlot" + std::to_string(i),
                                 RectDef::TopLeft({x, 46}, {24, 24}),
                                 Theme::Circle(Theme::CARD_INSET));
        engine::Image* mark = ShellWidgets::Decoration(root, "InjuryMark" + std::to_string(i + 1),
                                                       RectDef::TopLeft({x, 46}, {24, 24}),
                                                       Theme::Circle(Theme::RED));
        ShellWidgets::Line(mark->gameObject(), "Cross", RectDef::Stretch(), "+", 20, Theme::TEXT,
                           true, engine::HAlign::Center);
        *marks[i] = mark->gameObject();
    }
}

// The injury counterpart of MakeConfidenceCard, stored as the injury manager's cardPrefab. No mark
// is switched off here, so the card has to set them from the player's level.
TeamInjuryCard* MakeInjuryCard(GameObject* container) {
    GameObject* root = CardFace(container, Names::INJURY_CARD);
    auto* card = root->AddComponent<TeamInjuryCard>();
    card->starsText = StarBadge(root);
    card->playerNameText =
        ShellWidgets::Line(root, Names::NAME, RectDef::TopLeft({TEXT_LEFT, 12}, {270, 28}), "",
                           Theme::TYPE_BODY, Theme::TEXT, true);
    InjuryMarks(root, *card);
    Text* cost = nullptr;
    engine::Button* fix = CareButton(root, Names::FIX_BUTTON, "TREAT", ButtonStyle::Gold, cost);
    card->injuryCostText = cost;
    Bind(*fix, Ref<TeamInjuryCard>(card), &TeamInjuryCard::OnButtonPressed);
    return card;
}

// A rewarded-ad button: its caption with a small play badge.
engine::Button* AdButton(GameObject* row, const char* name, const char* label) {
    engine::Button* button =
        ShellWidgets::PillButton(row, {.name = name,
                                       .rect = RectDef::RightMiddle({0, 0}, {176, 40}),
                                       .label = label,
                                       .style = ButtonStyle::Blue,
                                       .labelSize = Theme::TYPE_CAPTION + 1});
    // The caption is placed again to make room for the badge, which spans 8 to 36: it now starts
    // 44 units in and stops 8 short of the far edge. This relies on the caption object being named
    // "Label"; if none is found, the caption's placing is left alone.
    if (GameObject* labelObject = button->gameObject()->Find("Label"))
        engine::UiFactory::Place(*labelObject, RectDef::Stretch({44, 0, 8, 0}));
    engine::Image* play =
        ShellWidgets::Badge(button->gameObject(), "AdBadge", RectDef::LeftMiddle({8, 0}, {28, 28}),
                            Theme::GOLD, Theme::GOLD_DARK);
    ShellWidgets::Line(play->gameObject(), "Play", RectDef::Stretch(), "\u25B6",
                       Theme::TYPE_SMALLEST, Theme::TEXT_DARK, true, engine::HAlign::Center);
    return button;
}

// The row is 64 - 8 = 56 high, leaving 8 units before the list. The sentence ends at 6 + 326 = 332
// and the ad button in the same row is 176 wide, so WIDTH must be at least 508 to keep them apart.
GameObject* TitleRow(GameObject* panel, const char* title, const char* line) {
    GameObject* row = engine::UiFactory::CreateUiObject(
        panel, "TitleRow", RectDef::TopLeft({0, 0}, {WIDTH, TITLE_ROW - 8}));
    ShellWidgets::Line(row, "Title", RectDef::TopLeft({6, 0}, {200, 24}), title,
                       Theme::TYPE_CAPTION + 1, Theme::GOLD, true);
    ShellWidgets::Caption(row, "Line", RectDef::TopLeft({6, 20}, {326, 36}), line,
                          Theme::TYPE_SMALLEST, Theme::TEXT_MUTED, false);
    return row;
}

// The framed, scrolling list under a title row; the controller sets the frame's height.
ScrollingList List(GameObject* panel, const char* name, float height) {
    return ShellWidgets::FramedList(panel, name, RectDef::TopLeft({0, TITLE_ROW}, {WIDTH, height}),
                                    Theme::SPACE_S);
}

void ConfidencePanel(GameObject& screen, TeamManagementController& controller) {
    // The panel is tall enough for the longer list from the start, 64 + 604 = 668, and so reaches
    // past the injury panel's top at 474. It is the height of the list's frame, not of this panel,
    // that makes room for the injuries.
    GameObject* panel = engine::UiFactory::CreateUiObject(
        &screen, Names::CONFIDENCE_PANEL,
        RectDef::TopLeft({MARGIN, PANEL_TOP}, {WIDTH, TITLE_ROW + LIST_ALONE}));
    auto* manager = panel->AddComponent<TeamConfidenceContentManager>();
    // The 60% is plain text and does not follow the start check's limit by itself.
    GameObject* row = TitleRow(panel, "CONFIDENCE", "Team confidence must be 60% to play");
    Bind(*AdButton(row, Names::BOOST_ALL_BUTTON, "BOOST ALL"), Ref(manager),
         &TeamConfidenceContentManager::BoostAllVideoAdCall);
    const ScrollingList list = List(panel, Names::CONFIDENCE_LIST, LIST_WITH_INJURIES);
    // The two belong together: cardPrefab makes a card, and contentParentObject is the scrolling
    // container the cards go into, not the frame around it.
    manager->contentParentObject = list.content;
    manager->cardPrefab = &MakeConfidenceCard;
    controller.teamConfidenceContentManager = manager;
    controller.TeamConfidenceCanvasRectRef = panel->GetComponent<engine::RectTransform>();
    controller.TeamConfidenceScrollRect = list.frame->GetComponent<engine::RectTransform>();
    // Both positions are equal, so the two layouts differ just in the list's height: the OG value
    // is 300, beside the injury panel, and the resized one 604, without it.
    controller.TeamConfidenceCanvasOGPos = {MARGIN, PANEL_TOP};
    controller.TeamConfidenceCanvasResizedPos = {MARGIN, PANEL_TOP};
    controller.TeamConfidenceCanvas_OGHeightVal = LIST_WITH_INJURIES;
    controller.TeamConfidenceCanvas_ResizedHeightVal = LIST_ALONE;
}

// Put together like the confidence panel, but with one list height of 244, so the frame is not
// passed to the controller. The panel ends at 474 + 64 + 244 = 782.
void InjuryPanel(GameObject& screen, TeamManagementController& controller) {
    GameObject* panel = engine::UiFactory::CreateUiObject(
        &screen, Names::INJURY_PANEL,
        RectDef::TopLeft({MARGIN, INJURY_TOP}, {WIDTH, TITLE_ROW + INJURY_LIST}));
    auto* manager = panel->AddComponent<TeamInjuryContentManager>();
    GameObject* row = TitleRow(panel, "INJURIES", "A grave injury keeps your team off the pitch");
    Bind(*AdButton(row, Names::FIX_ALL_BUTTON, "FIX ALL"), Ref(manager),
         &TeamInjuryContentManager::FullHealVideoAdCall);
    manager->contentParentObject = List(panel, Names::INJURY_LIST, INJURY_LIST).content;
    manager->cardPrefab = &MakeInjuryCard;
    controller.teamInjuryContentManager = manager;
    controller.TeamInjuryCanvasRef = panel;
    // Hidden at first, although the confidence list starts at its shorter height. The controller
    // holds this panel and the list's frame, and needs both to bring the two into step.
    panel->SetActive(false);
}

}  // namespace

void BuildTeamManagementScreen(GameObject& panel) {
    TeamManagementScreenBuilder::Build(panel);
}

// The controller is added first because the three builders below write their texts, panels and
// managers into it. They do not look for existing objects, so call this once per panel. The
// controller comes back with its references set but no player shown, since cards are made later
// through the managers.
TeamManagementController* TeamManagementScreenBuilder::Build(GameObject& panel) {
    auto* controller = panel.AddComponent<TeamManagementController>();
    Header(panel, *controller);
    ConfidencePanel(panel, *controller);
    InjuryPanel(panel, *controller);
    return controller;
}
