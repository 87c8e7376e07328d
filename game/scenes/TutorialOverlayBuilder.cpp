/*
 * Builds a scene's tutorial overlay on a canvas of its own and wires it to the TutorialMaster that
 * runs it. BuildTutorialOverlay creates the blocker and the master, then the pointer, the step
 * objects and the card, each stored on the master or placed beneath it, and copies the scene's
 * screens across. The blocker, hand, steps, card and levels are left inactive, while the canvas
 * and the master's object stay active. The blocker has to exist before the pointer, whose layer is
 * its child.
 */
#include "game/scenes/TutorialOverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/tutorials/TutorialCard.h"
#include "game/tutorials/TutorialClickPointer.h"
#include "game/tutorials/TutorialHandler.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/tutorials/TutorialScript.h"
#include "game/ui/ShellWidgets.h"

#include <string>

using BrevaneUtils::System::Tutorials::TutorialManager;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
using Names = TutorialOverlayNames;

namespace {

// The parts of BuildCard are placed for this size. The text column runs from x 98 to 482, leaving
// 18 at the right like the badge's 18 at the left, and the tap hint ends at y 130 of 136.
constexpr Vec2 CARD_SIZE{500, 136};
// Where the card waits until a line places it: at the foot of the screen.
constexpr Vec2 CARD_HOME{0, 404};
// The badge starts at x 18 and so ends at 82, which leaves 16 before the text column at 98. A
// larger badge needs the labels in BuildCard moved too.
constexpr float BADGE_SIZE = 64;
constexpr Vec2 HAND_SIZE{56, 84};
constexpr Color BALL_SEAM = Color::Hex(0xFDF6E3);
constexpr Color BALL_RED = Color::Hex(0xD8443A);
constexpr Color BALL_RED_DARK = Color::Hex(0x9E2A20);
constexpr float SEAM_SLANT = 35;
constexpr Color BANNER_FILL = Color::Hex(0x0A1A36, 0.94f);

// What the coach's card keeps in view on every line: the figures the auction's lines talk about
// (the XI's count and the sorting row) and the sponsor's deal.
constexpr const char* KEEP_CLEAR[] = {"AuctionScreen/AuctionHeader/CounterChip",
                                      "AuctionScreen/SortCaption",
                                      "AuctionScreen/SortByLevel",
                                      "AuctionScreen/SortByName",
                                      "AuctionScreen/SortByCost",
                                      "SponsorSelection/SponsorCard"};

// The level banners the simpler sequencer shows, one per first-run screen, then nothing.
constexpr const char* LEVEL_HINTS[] = {"Pick the nation you want to own.",
                                       "Sign a sponsor to fund your club.",
                                       "Fill your XI, then press NEXT.", ""};

// Gives an object a nested canvas with its own sort order. Without overrideSorting the number
// would not lift the object out of its parent canvas's order, so the card and the pointer could
// not sit above a raised control.
engine::Canvas* OwnLayer(GameObject* object, int sortOrder) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = sortOrder;
    return canvas;
}

// The fill shared by the glove's pieces, so that they read as one hand. Only the corner radius
// differs: 9 on the 18 wide finger rounds its tip to a half circle.
Sprite HandPart(float radius) {
    return {.name = "Glove",
            .fill = Theme::TEXT,
            .bottomFill = Theme::TEXT_SOFT,
            .cornerRadius = radius,
            .outlineWidth = Theme::OUTLINE,
            .outlineColor = Theme::TEXT_DARK};
}

// A gloved hand pointing up; its pivot is the fingertip.
Image* BuildHand(GameObject* parent) {
    // The pivot is a fraction of HAND_SIZE: 0.39 of 56 is about 22, the middle of the finger,
    // which spans x 13 to 31, and 0 is its top edge. Moving the finger or resizing the hand means
    // working this out again, or the hand will point beside its target.
    RectDef rect = RectDef::At({0, 0}, {}, HAND_SIZE);
    rect.pivot = {0.39f, 0};
    Image* hand = UiFactory::CreatePanel(
        parent, {.name = Names::POINTER, .rect = rect, .sprite = {.fill = Theme::CLEAR}});
    // The root is a clear panel that only holds the pieces. It takes no raycasts, so its rectangle
    // does not catch the press meant for the control beneath it.
    hand->raycastTarget = false;
    GameObject* root = hand->gameObject();
    // The pieces overlap on purpose, the shadow being added first and the cuff last. The palm ends
    // at y 72 and the cuff begins at 68, for example, so no gap opens at the wrist.
    ShellWidgets::Decoration(root, "Shadow", RectDef::TopLeft({9, 37}, {46, 40}),
                             Theme::Shadow(14));
    ShellWidgets::Decoration(root, "Thumb", RectDef::TopLeft({0, 42}, {18, 24}), HandPart(9));
    ShellWidgets::Decoration(root, "Palm", RectDef::TopLeft({6, 34}, {46, 38}), HandPart(14));
    ShellWidgets::Decoration(root, "Curl1", RectDef::TopLeft({28, 30}, {13, 19}), HandPart(6.5f));
    ShellWidgets::Decoration(root, "Curl2", RectDef::TopLeft({39, 33}, {13, 17}), HandPart(6.5f));
    ShellWidgets::Decoration(root, "Finger", RectDef::TopLeft({13, 0}, {18, 50}), HandPart(9));
    ShellWidgets::Decoration(root, "Cuff", RectDef::TopLeft({10, 68}, {38, 16}),
                             {.fill = Theme::GOLD,
                              .bottomFill = Theme::GOLD_DARK,
                              .cornerRadius = 5,
                              .outlineWidth = Theme::OUTLINE,
                              .outlineColor = Theme::GOLD_DEEP});
    return hand;
}

// The component sits on the canvas, but the hand's layer is a child of the blocker. Hiding the
// blocker therefore hides the hand as well, while the component's own object stays active.
TutorialClickPointer* BuildPointer(GameObject* canvas, GameObject* blocker) {
    GameObject* layer = UiFactory::CreateUiObject(blocker, "PointerLayer", RectDef::Stretch());
    OwnLayer(layer, TutorialOverlayLayers::POINTER);
    auto* pointer = canvas->AddComponent<TutorialClickPointer>();
    pointer->pointerImage = BuildHand(layer);
    pointer->pointerImage->gameObject()->SetActive(false);
    return pointer;
}

// The coach's badge: a cricket ball on a gold-ringed disc.
void BuildBadge(GameObject* card) {
    Image* badge = ShellWidgets::Badge(card, "CoachBadge",
                                       RectDef::TopLeft({18, 18}, {BADGE_SIZE, BADGE_SIZE}),
                                       Theme::PITCH, Theme::GOLD);
    GameObject* ball =
        ShellWidgets::Decoration(
            badge->gameObject(), "Ball", RectDef::Stretch(engine::Padding::All(13)),
            {.shape = engine::SpriteShape::Ellipse, .fill = BALL_RED, .bottomFill = BALL_RED_DARK})
            ->gameObject();
    // The seam runs across the ball at a slant.
    ball->transform()->SetLocalEulerAngles({0, 0, SEAM_SLANT});
    // Two stripes 2 wide, centred 3 either side of the middle, leave a gap of 4 between them. The
    // ball is 64 less 13 on each side, so 38 across, which is the length of a stripe. They are
    // children of the ball and take their slant from its rotation.
    for (float x : {-3.0f, 3.0f}) {
        ShellWidgets::Decoration(ball, "Seam", RectDef::At({0.5f, 0.5f}, {x, 0}, {2, 38}),
                                 {.fill = BALL_SEAM, .cornerRadius = 1});
    }
}

// Builds the card on the canvas and not on the blocker, so the card can be shown while the dimmer
// is hidden. The master receives the card, the line and the tap hint, and the card stays inactive
// until it is shown.
void BuildCard(TutorialMaster& master, GameObject* canvas) {
    GameObject* card = ShellWidgets::Card(
        canvas, {.name = Names::CARD, .rect = RectDef::At({0.5f, 0.5f}, CARD_HOME, CARD_SIZE)});
    OwnLayer(card, TutorialOverlayLayers::CARD);
    BuildBadge(card);
    ShellWidgets::Label(card, {.name = "Kicker",
                               .rect = RectDef::TopLeft({98, 12}, {380, 22}),
                               .text = "COACH",
                               .fontSize = Theme::TYPE_CAPTION,
                               .bold = true,
                               .color = Theme::GOLD,
                               .alignment = engine::HAlign::Left});
    // Created without text, since the line changes as the tutorial runs. The box ends at 34 + 78 =
    // 112, exactly where the tap hint starts, so the two have to be resized together.
    engine::Text* line = ShellWidgets::Label(card, {.name = Names::TEXT,
                                                    .rect = RectDef::TopLeft({98, 34}, {384, 78}),
                                                    .fontSize = Theme::TYPE_BODY,
                                                    .color = Theme::TEXT,
                                                    .alignment = engine::HAlign::Left,
                                                    .verticalAlignment = engine::VAlign::Top});
    engine::Text* hint = ShellWidgets::Label(card, {.name = Names::TAP_HINT,
                                                    .rect = RectDef::TopLeft({98, 112}, {384, 18}),
                                                    .text = "Tap to continue \u203A",
                                                    .fontSize = Theme::TYPE_CAPTION,
                                                    .color = Theme::TEXT_MUTED,
                                                    .alignment = engine::HAlign::Right});
    master.TutorialCard = card;
    master.TutorialText = line;
    master.TapHint = hint->gameObject();
    card->SetActive(false);
}

// Makes one inactive object per step, named by its index from "Step0". With a script the count is
// the script's own, and each handler gets that step's entries. With a null script there are
// MENU_STEP_COUNT steps whose handlers keep their default entries.
void BuildSteps(GameObject* masterObject, const TutorialScript* script) {
    size_t count = script ? script->steps.size() : TutorialScript::MENU_STEP_COUNT;
    for (size_t i = 0; i < count; ++i) {
        GameObject* step = UiFactory::CreateUiObject(
            masterObject, Names::STEP_PREFIX + std::to_string(i), RectDef::Stretch());
        auto* handler = step->AddComponent<TutorialHandler>();
        if (script)
            handler->Tutorials = script->steps[i].entries;
        // Shown by the master only: an active step would start before the progress is read.
        step->SetActive(false);
    }
}

// Builds one inactive level. The index must be within LEVEL_HINTS, as it is read unchecked. A
// level whose hint is empty still gets its object and card, only no banner, so it keeps its place
// in the sequence.
GameObject* BuildLevel(GameObject* parent, size_t index) {
    GameObject* level =
        UiFactory::CreateUiObject(parent, "Level" + std::to_string(index), RectDef::Stretch());
    auto* card = level->AddComponent<BrevaneUtils::System::Tutorials::TutorialCard>();
    card->isFirstCard = true;
    std::string hint = LEVEL_HINTS[index];
    if (!hint.empty()) {
        // Anchored to the top centre and pushed down by the top bar's height plus a small space,
        // so the banner hangs clear of the bar. A radius of 24 on a height of 48 makes the ends
        // fully round.
        Image* banner = ShellWidgets::Decoration(
            level, "Banner",
            RectDef::At({0.5f, 0}, {0, Theme::TOP_BAR_HEIGHT + Theme::SPACE_S}, {460, 48}),
            {.fill = BANNER_FILL,
             .cornerRadius = 24,
             .outlineWidth = Theme::OUTLINE,
             .outlineColor = Theme::GOLD});
        ShellWidgets::Label(banner->gameObject(), {.name = "Hint",
                                                   .text = hint,
                                                   .fontSize = Theme::TYPE_BODY,
                                                   .bold = true,
                                                   .color = Theme::TEXT});
    }
    level->SetActive(false);
    return level;
}

// The manager's list follows the order of LEVEL_HINTS, so adding a hint there adds a level. Root
// and levels are both inactive, and a level is seen only once its own object and the root are
// active.
TutorialManager* BuildLevels(GameObject* canvas) {
    GameObject* root = UiFactory::CreateUiObject(canvas, Names::LEVELS, RectDef::Stretch());
    auto* manager = root->AddComponent<TutorialManager>();
    for (size_t i = 0; i < std::size(LEVEL_HINTS); ++i) {
        manager->tutorialLevels.push_back(BuildLevel(root, i));
    }
    root->SetActive(false);
    return manager;
}

void WireScreens(TutorialMaster& master, const TutorialOverlayDef& def) {
    // Null screens are pushed as well. Position carries the meaning, screen 3 being at index 2,
    // and leaving out a gap would shift every later screen by one.
    for (GameObject* screen : def.screens)
        master.Screens.push_back(screen);
    master.MenuNavigationBarGO = def.navigationBar;
    for (const char* path : KEEP_CLEAR)
        master.KeepClear.emplace_back(path);
}

}  // namespace

// The def is only read during this call. The refs returned point to components owned by the
// objects built here.
TutorialOverlayRefs BuildTutorialOverlay(const TutorialOverlayDef& def) {
    const TutorialScript* script = def.script ? def.script : TutorialScript::Shipped();
    GameObject* canvas =
        UiFactory::CreateCanvas(Names::CANVAS, TutorialOverlayLayers::OVERLAY)->gameObject();
    Image* blocker = UiFactory::CreatePanel(
        canvas, {.name = Names::BLOCKING_PANEL, .sprite = {.fill = def.dimmer}});
    GameObject* masterObject = UiFactory::CreateUiObject(canvas, Names::MASTER, RectDef::Stretch());
    // These fields are set after AddComponent has returned, so code that runs while the component
    // is being added cannot count on them.
    auto* master = masterObject->AddComponent<TutorialMaster>();
    master->TutorialNum = def.tutorialNum;
    master->InGameTutorialNum = def.inGameTutorialNum;
    master->HighlightSortOrder = TutorialOverlayLayers::HIGHLIGHT;
    master->BlockingPanel = blocker->gameObject();
    master->ClickPointer = BuildPointer(canvas, blocker->gameObject());
    BuildSteps(masterObject, script);
    BuildCard(*master, canvas);
    WireScreens(*master, def);
    // Hides the dimmer together with the pointer layer beneath it. The master's object is a
    // sibling, not a child, and so remains active.
    blocker->gameObject()->SetActive(false);
    TutorialOverlayRefs refs{.master = master};
    // Without levels nothing is built for them and tutorialManager stays null, which callers have
    // to check for.
    if (def.withLevels)
        refs.tutorialManager = BuildLevels(canvas);
    return refs;
}
