/*
 * Builds two canvases of the match screen in code: the HUD, and the batting-order window one layer
 * above it. The builders create the widgets, set their first texts and looks, and store them in
 * fields of the managers and view components, which drive them from then on. Input goes back the
 * other way, through callbacks that hold an engine::Ref to their target and test it before each
 * call. Much of what is built starts inactive and waits for its owner to show it. Positions count
 * from the top left with y growing downward, and build order matters where one control must lie
 * over another.
 */
#include "game/scenes/StadiumHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeDetector.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/InGameTopBarController.h"
#include "game/match/InningsHud.h"
#include "game/match/PausePanel.h"
#include "game/match/ShotButtonFace.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/BattingOrderMemory.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/UISoundHandler.h"

#include <cmath>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Vec2;
using Names = StadiumSceneNames;

namespace {

// The eight shot buttons sit on this circle, 45 degrees apart. Neighbours' centres are 2 * 106 *
// sin(22.5°), about 81 units, apart, so 78-unit buttons leave a gap of about 3. A larger button
// needs a larger radius, or neighbours overlap and a tap near the edge becomes ambiguous.
constexpr Vec2 SHOT_RING_CENTRE{270, 690};
constexpr float SHOT_RING_RADIUS = 106;
constexpr float SHOT_BUTTON = 78;
constexpr int TOP_BAR_NOTES = 3;
// The lowest row of the score bar, the batters' names, starts at 76 and is 22 high, so it ends at
// 98 and leaves 14 units below it.
constexpr float HUD_HEIGHT = 112;
constexpr float CARD_HEIGHT = 58;
// A card's contents are placed by fixed offsets, not scaled to this width. The last one, the
// strategy button, ends at 374 + 84 = 458, so a narrower card would cut into it.
constexpr float CARD_WIDTH = 466;
// The strip at the list's right edge holds no card, so a drag there scrolls the list.
constexpr float SCROLL_STRIP = 44;
// The lineup window's body sits below the top bar (its foot at 92) and above the shown score bar
// (its top at 843), with the list between the heading and the continue button.
constexpr float BODY_TOP = 96;
// The list is CARD_WIDTH + SCROLL_STRIP = 510 wide and starts at 10, which leaves the same margin
// of 10 on its right.
constexpr float BODY_WIDTH = 530;
// With BODY_TOP this puts the body's foot at 96 + 744 = 840, just above the score bar's top at
// 843.
constexpr float BODY_HEIGHT = 744;
constexpr float LIST_TOP = 66;
// The list ends at 66 + 584 = 650 within the body. The 94 units left below it hold the countdown
// line and the continue button, so a taller list pushes the countdown into the button.
constexpr float LIST_HEIGHT = 584;

// Returns the text so that the caller can keep it in a field and change it later. Many callers
// pass a placeholder such as "-" or "0/0", or an empty string.
engine::Text* Label(GameObject* parent, const std::string& name, RectDef rect,
                    const std::string& text, float size, Color color, bool bold = false,
                    engine::HAlign align = engine::HAlign::Center) {
    return ShellWidgets::Label(parent, {.name = name,
                                        .rect = rect,
                                        .text = text,
                                        .fontSize = size,
                                        .bold = bold,
                                        .color = color,
                                        .alignment = align});
}

// Turns an action on the manager into a click callback. The callback outlives this call, so it
// keeps its own copy of the action and a Ref in place of the reference, and does nothing when the
// Ref is empty.
template <typename F>
std::function<void()> On(BallDataManager& bdm, F action) {
    engine::Ref<BallDataManager> ref(&bdm);
    return [ref, action] {
        if (ref)
            action(*ref);
    };
}

// Under every other control of the HUD: a tap anywhere else during the intro skips it.
void BuildIntroSkip(GameObject* canvas, GameSceneManager& gsm) {
    // The button covers the whole canvas with a fully transparent fill, so it takes taps without
    // hiding the scene.
    engine::Button* skip = engine::UiFactory::CreateButton(
        canvas, {.name = Names::INTRO_SKIP,
                 .rect = RectDef::Stretch(),
                 .sprite = {.fill = Color{0, 0, 0, 0}},
                 .color = Color{1, 1, 1, 1},
                 .onClick = [ref = engine::Ref<GameSceneManager>(&gsm)] {
                     if (ref)
                         ref->SkipIntro();
                 }});
    Label(skip->gameObject(), "Hint", RectDef::At({0.5f, 1}, {0, -170}, {400, 40}), "Tap to skip",
          22, Theme::TEXT, true);
    // Being a child of the button, the hint is hidden and shown with it, so the scene manager
    // needs just this one object.
    skip->gameObject()->SetActive(false);
    gsm.IntroSkip = skip->gameObject();
}

// The widgets are shared between two owners: the scene manager gets the flags and nation names,
// and InningsHud gets the score, the batters' names and the six balls.
void BuildScoreBar(GameObject* canvas, BallDataManager& bdm, GameSceneManager& gsm) {
    engine::Image* bar = engine::UiFactory::CreatePanel(
        canvas,
        {.name = Names::HUD_HOLDER,
         .rect = RectDef::At({0.5f, 1}, {0, -BallDataManager::HUD_HIDDEN_Y}, {528, HUD_HEIGHT}),
         .sprite = {.fill = Theme::BAR.WithAlpha(0.92f),
                    .cornerRadius = 16,
                    .outlineWidth = 2,
                    .outlineColor = Theme::BAR_EDGE}});
    // With the pivot at the bottom centre, the bar's y position refers to its lower edge, so a
    // change of HUD_HEIGHT moves the top edge and leaves the foot in place.
    bar->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    GameObject* h = bar->gameObject();
    bdm.HUDholder = h;
    auto* hud = h->AddComponent<InningsHud>();
    hud->Watch(bdm.InningsChanged);
    auto* userFlag = engine::UiFactory::CreatePanel(
        h, {.name = "PlayerNationImage", .rect = RectDef::TopLeft({12, 10}, {42, 42})});
    auto* oppFlag = engine::UiFactory::CreatePanel(
        h, {.name = "OpponentNationImage", .rect = RectDef::TopLeft({474, 10}, {42, 42})});
    gsm.PlayerNationImage = userFlag;
    gsm.OpponentNationImage = oppFlag;
    gsm.PlayerNationNameText = Label(h, "PlayerNationNameText", RectDef::TopLeft({8, 54}, {50, 20}),
                                     "-", 15, Theme::TEXT_SOFT, true);
    gsm.OpponentNationNameText =
        Label(h, "OpponentNationNameText", RectDef::TopLeft({470, 54}, {50, 20}), "-", 15,
              Theme::TEXT_SOFT, true);
    // Runs are aligned right and end at 62 + 110 = 172, and wickets are aligned left from 176. The
    // two texts therefore read as one score, such as "0 - 0", and the dash stays put as the runs
    // gain digits.
    hud->RunCountText = Label(h, Names::RUN_COUNT, RectDef::TopLeft({62, 6}, {110, 40}), "0 -", 32,
                              Theme::TEXT, true, engine::HAlign::Right);
    hud->WicketCountText = Label(h, Names::WICKET_COUNT, RectDef::TopLeft({176, 6}, {50, 40}), "0",
                                 32, Theme::TEXT, true, engine::HAlign::Left);
    hud->BallCountText = Label(h, Names::BALL_COUNT, RectDef::TopLeft({62, 48}, {170, 22}),
                               "OVERS 0.0 / 20", 16, Theme::TEXT_SOFT, false, engine::HAlign::Left);
    hud->ScoreToChaseText = Label(h, Names::SCORE_TO_CHASE, RectDef::TopLeft({236, 8}, {130, 26}),
                                  "Chase: 0", 20, Theme::GOLD, true, engine::HAlign::Left);
    hud->MaxOversText = Label(h, Names::MAX_OVERS, RectDef::TopLeft({236, 34}, {130, 20}),
                              "IN 20 OVERS", 15, Theme::TEXT_SOFT, false, engine::HAlign::Left);
    // The striker's name is bold and bright and the partner's is muted. The look belongs to the
    // slot and not to the batter, so a change of strike means swapping the names between the two
    // texts.
    hud->OnStrikeName = Label(h, Names::ON_STRIKE, RectDef::TopLeft({62, 76}, {190, 22}), "-", 17,
                              Theme::TEXT, true, engine::HAlign::Left);
    hud->OffStrikeName = Label(h, Names::OFF_STRIKE, RectDef::TopLeft({268, 76}, {190, 22}), "-",
                               17, Theme::TEXT_MUTED, false, engine::HAlign::Left);
    // Two rows of three: i = 4 gives column 1 and row 1, so x = 368 + 34 = 402 and y = 8 + 32 =
    // 40. The third column ends at 464, clear of the nation name at 470. The list is filled in the
    // same order, so entry i belongs to "Ball" i + 1.
    for (int i = 0; i < 6; ++i) {
        auto* dot = engine::UiFactory::CreatePanel(
            h, {.name = "Ball" + std::to_string(i + 1),
                .rect = RectDef::TopLeft(
                    {368 + static_cast<float>(i % 3) * 34, 8 + static_cast<float>(i / 3) * 32},
                    {28, 28}),
                .sprite = Theme::Circle(Theme::CARD_INSET)});
        hud->RunsPerBallList.emplace_back(
            Label(dot->gameObject(), "Runs", RectDef::Stretch(), "-", 15, Theme::TEXT, true));
    }
}

void BuildResult(GameObject* canvas, BallDataManager& bdm) {
    // The result lies over the field of play, so it takes no raycasts and lets a tap through to
    // whatever is under it.
    engine::Image* holder = engine::UiFactory::CreatePanel(
        canvas, {.name = "TransitionRunsHolder",
                 .rect = RectDef::At({0.5f, 0}, {0, 300}, {300, 130}),
                 .sprite = {.fill = Theme::BAR.WithAlpha(0.8f), .cornerRadius = 24},
                 .raycastTarget = false});
    auto* anim = holder->gameObject()->AddComponent<engine::Animator>();
    // The clip takes its name from BallDataManager's constant, so the name it is registered under
    // and the one the manager uses cannot drift apart.
    anim->clips = {{.name = BallDataManager::TRANSITION_CLIP, .length = 1}};
    holder->gameObject()->AddComponent<AnimationHandler>()->anim = anim;
    bdm.RunsMadeOnThisBallText =
        Label(holder->gameObject(), Names::RESULT, RectDef::Stretch(), "", 72, Theme::GOLD, true);
    // The holder is hidden after its components and text are in place; hiding it hides the big
    // text with it.
    holder->gameObject()->SetActive(false);
    bdm.TransitionRunsHolder = holder->gameObject();
    // This text is a child of the canvas and not of the holder, so it does not vanish when the
    // holder is switched off.
    bdm.RunsMadeOnThisBallTextOverlay =
        Label(canvas, "RunsMadeOnThisBallTextOverlay", RectDef::At({1, 0}, {-70, 110}, {120, 30}),
              "", 20, Theme::TEXT, true);
}

// The click may be empty: SoundButton passes {} and adds its listener once the button exists.
engine::Button* SmallButton(GameObject* canvas, const std::string& name, RectDef rect,
                            const std::string& label, std::function<void()> click) {
    return ShellWidgets::PillButton(canvas, {.name = name,
                                             .rect = rect,
                                             .label = label,
                                             .style = ButtonStyle::Secondary,
                                             .labelSize = 18,
                                             .onClick = std::move(click)});
}

// A sound switch: its handler flips the effects and shows the switch it flipped.
engine::Button* SoundButton(GameObject* parent, const std::string& name, RectDef rect,
                            float height) {
    // The handler is made from a finished button, so the button comes first with no action and the
    // listener follows. The height is passed on separately from the rect, and both callers give
    // the same number in the two places (52 and 44).
    engine::Button* button = SmallButton(parent, name, rect, "SOUND", {});
    engine::Ref<UISoundHandler> handler(
        UISoundHandler::OnPillButton(*button, false, height, "SOUND"));
    button->onClick.AddPersistentListener([handler] {
        if (handler)
            handler->ToggleSFX();
    });
    return button;
}

// A paused match waits behind a panel that says so, with the way back and the sound switch;
// the pause button beside it shows the same state.
void BuildPausePanel(GameObject* canvas, BallDataManager& bdm, engine::Button& pauseButton) {
    // The title, the resume button and the sound switch are all children of this dimming layer, so
    // one SetActive shows or hides the whole pause screen.
    engine::Image* dim = engine::UiFactory::CreatePanel(
        canvas, {.name = Names::PAUSE_PANEL,
                 .rect = RectDef::Stretch(),
                 .sprite = {.fill = Theme::BACKGROUND_BOTTOM.WithAlpha(0.78f)}});
    GameObject* panel = dim->gameObject();
    Label(panel, "Title", RectDef::At({0.5f, 0.5f}, {0, -120}, {400, 80}), "PAUSED", 56,
          Theme::GOLD, true);
    // Resume and the pause button make the same PauseGame call, so the pair works only as long as
    // that call flips between paused and running.
    engine::Button* resume = ShellWidgets::PillButton(
        panel, {.name = Names::RESUME_BUTTON,
                .rect = RectDef::At({0.5f, 0.5f}, {0, 0}, {300, 76}),
                .label = "RESUME",
                .onClick = On(bdm, [](BallDataManager& b) { b.PauseGame(); })});
    // Escape is bound here as well as on the pause button, so the key that pauses the match also
    // resumes it. Enter is bound just to this button.
    resume->pressedByEnter = true;
    resume->pressedByEscape = true;
    SoundButton(panel, "SoundButton", RectDef::At({0.5f, 0.5f}, {0, 100}, {160, 52}), 52);
    panel->SetActive(false);
    // The view sits on the canvas because the panel it controls starts inactive; on the panel
    // itself it would be switched off together with it.
    auto* view = canvas->AddComponent<PausePanel>();
    view->panel = panel;
    view->pauseButton = pauseButton.gameObject();
    // The label is looked up as a text among the button's children. Giving the pause button a
    // second text could make this find the wrong one.
    view->pauseButtonLabel = pauseButton.gameObject()->GetComponentInChildren<engine::Text>();
    // Subscribing comes last, when the panel, button and label that the view works on are all set.
    view->Watch(bdm.PauseChanged);
}

void BuildControls(GameObject* canvas, BallDataManager& bdm) {
    bdm.SpeedChangeButton =
        SmallButton(canvas, Names::SPEED_BUTTON, RectDef::At({1, 0}, {-50, 160}, {84, 44}), "X1",
                    On(bdm, [](BallDataManager& b) { b.ToggleSceneTimeScaleViaButton(); }));
    bdm.SpeedChangeButton->gameObject()->SetActive(false);
    // The pause button has to exist before the pause panel is built, because the panel's view
    // keeps the button and its label.
    engine::Button* pause =
        SmallButton(canvas, Names::PAUSE_BUTTON, RectDef::At({0, 0}, {50, 160}, {84, 44}),
                    PausePanel::PAUSE_LABEL, On(bdm, [](BallDataManager& b) { b.PauseGame(); }));
    pause->pressedByEscape = true;
    BuildPausePanel(canvas, bdm, *pause);
    bdm.SoundChangeButton =
        SoundButton(canvas, "SoundChangeButton", RectDef::At({0, 0}, {62, 212}, {112, 44}), 44);
    engine::Toggle* toggle =
        engine::UiFactory::CreateToggle(canvas, {.name = Names::AUTO_TOGGLE,
                                                 .rect = RectDef::At({1, 0}, {-64, 212}, {112, 44}),
                                                 .isOn = false,
                                                 .box = Theme::Rounded(Theme::SLATE_DARK, 12),
                                                 .checkmark = Theme::Rounded(Theme::GREEN, 12)});
    // The off and on looks are siblings: the off look is hidden while auto-play runs, and the
    // on look must not go with it.
    GameObject* onLook = toggle->graphic->gameObject();
    onLook->SetParent(toggle->gameObject());
    // Index 1 places the on look after the toggle's first child, so it is drawn over that child
    // when both are visible.
    onLook->SetSiblingIndex(1);
    // Clears the extra size the checkmark was created with, so that its anchors alone decide how
    // much of the toggle it covers.
    onLook->GetComponent<engine::RectTransform>()->sizeDelta = {0, 0};
    // Each look says its state in words as well as in its colour.
    Label(onLook, "Label", RectDef::Stretch(), "AUTO ON", Theme::TYPE_SMALLEST + 1, Theme::TEXT,
          true);
    Label(toggle->targetGraphic->gameObject(), "Label", RectDef::Stretch(), "AUTO OFF",
          Theme::TYPE_SMALLEST + 1, Theme::TEXT, true);
    // The new value is dropped: the manager learns that the toggle changed, not what it changed
    // to. Code that sets the toggle and raises this event therefore triggers the manager's switch
    // too.
    toggle->onValueChanged.AddPersistentListener([ref = engine::Ref<BallDataManager>(&bdm)](bool) {
        if (ref)
            ref->ToggleAutoSimulationButton();
    });
    // The manager gets the two looks as separate objects beside the toggle. They have to be shown
    // in turn, since both fill the same place and carry their own words.
    bdm.AutoSimulationButton = toggle;
    bdm.AutoSimulationButtonEnabledGO = onLook;
    bdm.AutoSimulationButtonDisabledGO = toggle->targetGraphic->gameObject();
    // The match starts with AUTO off: only the off look and its words show.
    onLook->SetActive(false);
    bdm.SkipButton = ShellWidgets::PillButton(
        canvas, {.name = Names::SKIP_BUTTON,
                 .rect = RectDef::At({0.5f, 1}, {0, -150}, {180, 54}),
                 .label = "SKIP",
                 .style = ButtonStyle::Gold,
                 .onClick = On(bdm, [](BallDataManager& b) { b.SkipButtonAction(); })});
    bdm.SkipButton->gameObject()->SetActive(false);
}

// One button of the ring. The unit vector is in screen terms with y downward, so Up is {0, -1}. It
// must have length 1, or the button leaves the circle.
struct ShotDef {
    Direction direction;
    Vec2 unit;
    const char* arrow;
};

// A bar low in the button that fills as the ball comes to the shot window.
void BuildShotCue(ShotButtonFace& face, GameObject* button) {
    // The track starts at (78 - 40) / 2 = 19 to be centred, and at 66, right where the word above
    // it ends (47 + 19). It ends at 73, inside the 78-unit button but low in a circle, where there
    // is less width to use.
    constexpr float WIDTH = 40;
    engine::Image* track = engine::UiFactory::CreatePanel(
        button, {.name = "CueTrack",
                 .rect = RectDef::TopLeft({(SHOT_BUTTON - WIDTH) / 2, 66}, {WIDTH, 7}),
                 .sprite = {.fill = Theme::BAR.WithAlpha(0.6f), .cornerRadius = 3},
                 .raycastTarget = false});
    face.cue = engine::UiFactory::CreatePanel(track->gameObject(),
                                              {.name = "Cue",
                                               .rect = RectDef::Stretch(),
                                               .sprite = {.fill = {1, 1, 1, 1}, .cornerRadius = 3},
                                               .raycastTarget = false});
    // The cue is a child of the track, so switching the track covers both.
    face.cueTrack = track->gameObject();
    face.cueTrack->SetActive(false);
}

void BuildShotButtons(GameObject* canvas, BallDataManager& bdm) {
    // About 0.707, the length of each leg of a diagonal of length 1, which keeps the diagonal
    // buttons as far from the centre as the straight ones.
    const float d = std::sqrt(0.5f);
    const ShotDef shots[] = {
        {Direction::Up, {0, -1}, "\u2191"},       {Direction::Down, {0, 1}, "\u2193"},
        {Direction::Left, {-1, 0}, "\u2190"},     {Direction::Right, {1, 0}, "\u2192"},
        {Direction::UpLeft, {-d, -d}, "\u2196"},  {Direction::UpRight, {d, -d}, "\u2197"},
        {Direction::DownRight, {d, d}, "\u2198"}, {Direction::DownLeft, {-d, d}, "\u2199"}};
    // This list runs parallel to shots: entry i must be the field for the direction in shots[i].
    // An entry added or moved in one must be added or moved in the other, and the loop's count of
    // 8 must match both.
    engine::Ref<engine::Button>* slots[] = {
        &bdm.UpButton,     &bdm.DownButton,    &bdm.LeftButton,      &bdm.RightButton,
        &bdm.UpLeftButton, &bdm.UpRightButton, &bdm.DownRightButton, &bdm.DownLeftButton};
    for (size_t i = 0; i < 8; ++i) {
        // For Up the centre is (270, 690 - 106) = (270, 584), and the rect below starts half a
        // button up and left of it, at (231, 545). For UpRight the offset is about 75 each way,
        // which gives (345, 615).
        Vec2 at = SHOT_RING_CENTRE + shots[i].unit * SHOT_RING_RADIUS;
        // No click action is given here. The button is handed to the manager through its slot at
        // the end of the loop.
        engine::Button* button = engine::UiFactory::CreateButton(
            canvas, {.name = std::string(Names::SHOT_PREFIX) + DirectionName(shots[i].direction),
                     .rect = RectDef::TopLeft({at.x - SHOT_BUTTON / 2, at.y - SHOT_BUTTON / 2},
                                              {SHOT_BUTTON, SHOT_BUTTON}),
                     .sprite = {.shape = engine::SpriteShape::Ellipse,
                                .fill = {1, 1, 1, 0.9f},
                                .outlineWidth = 3,
                                .outlineColor = Theme::BAR}});
        // The face component holds the parts whose look changes during play: the glyph, the word
        // and the cue. It also gets the plain arrow string, so the glyph's first text is not lost
        // if something else is shown there.
        auto* face = button->gameObject()->AddComponent<ShotButtonFace>();
        face->arrow = shots[i].arrow;
        face->glyph =
            Label(button->gameObject(), "Glyph", RectDef::TopLeft({0, 4}, {SHOT_BUTTON, 42}),
                  shots[i].arrow, 34, Theme::TEXT_DARK, true);
        face->word =
            Label(button->gameObject(), "Word", RectDef::TopLeft({0, 47}, {SHOT_BUTTON, 19}), "",
                  Theme::TYPE_SMALLEST, Theme::TEXT_DARK, true);
        BuildShotCue(*face, button->gameObject());
        // The button is hidden once its parts are complete, and the glyph, word and cue go with
        // it.
        button->gameObject()->SetActive(false);
        *slots[i] = button;
    }
    GameObject* hint =
        Label(canvas, "PlayingInstructionText", RectDef::At({0.5f, 0}, {0, 496}, {500, 30}),
              "Press an arrow or swipe to play your shot", 18, Theme::TEXT, true)
            ->gameObject();
    hint->SetActive(false);
    bdm.PlayingInstructionText = hint;
    // Centred in the ring: the box runs from x = 210 to 330. The Left button ends at 203 and the
    // Right one starts at 337, so 7 units stay free on each side.
    bdm.StrokeTimingText =
        Label(canvas, "StrokeTimingText",
              RectDef::TopLeft({SHOT_RING_CENTRE.x - 60, SHOT_RING_CENTRE.y - 20}, {120, 40}), "",
              26, Theme::TEXT, true);
    // Swipes are a second way to play a shot and reach the manager as a string id. The detector
    // sits on the canvas, not on a shot button, so it does not depend on the buttons being shown.
    auto* swipes = canvas->AddComponent<engine::SwipeDetector>();
    swipes->onSwipe.Add(&bdm, [ref = engine::Ref<BallDataManager>(&bdm)](std::string id) {
        if (ref)
            ref->OnSwipeHandler(id);
    });
}

// The notes that pile up one by one above the coin while a rise counts up.
void BuildMoneyNotes(GameObject* holder, InGameTopBarController& top) {
    // Each note is 3 units further right and 7 higher than the one before: (6, -14), (9, -21),
    // (12, -28). The list keeps that order, from the lowest note to the highest, so walking it
    // forward builds the pile upward.
    for (int i = 0; i < TOP_BAR_NOTES; ++i) {
        const float step = static_cast<float>(i);
        engine::Image* note =
            IconFactory::Banknote(holder, "MoneyAnimationImage" + std::to_string(i + 1),
                                  RectDef::Centre({6 + 3 * step, -14 - 7 * step}, {0, 0}), 26);
        note->raycastTarget = false;
        note->gameObject()->SetActive(false);
        top.MoneyAnimationImages.emplace_back(note);
    }
}

// The button is a child of the holder and not of the bar, so it stays in reach when the bar is put
// away. It starts at 484, 6 units after the fans text ends at 314 + 164 = 478.
void BuildTopBarToggle(GameObject* holder, InGameTopBarController& top) {
    engine::Button* toggle = ShellWidgets::RoundButton(holder, Names::TOP_BAR_TOGGLE,
                                                       RectDef::TopLeft({484, 8}, {40, 40}),
                                                       Theme::SLATE, Theme::SLATE_DARK);
    top.toggleGlyph =
        Label(toggle->gameObject(), "Glyph", RectDef::Stretch(), "\u25B2", 18, Theme::TEXT, true);
    toggle->onClick.AddPersistentListener([ref = engine::Ref<InGameTopBarController>(&top)] {
        if (ref)
            ref->ToggleTopBarCanvas();
    });
}

void BuildTopBar(GameObject* canvas) {
    GameObject* holder = engine::UiFactory::CreateUiObject(
        canvas, "InGameTopBarHolder", RectDef::At({0.5f, 0}, {0, 36}, {528, 56}));
    // The controller lives on the holder, which stays active, while the bar it opens and closes is
    // a child. Inside the bar it would be switched off along with it.
    auto* top = holder->AddComponent<InGameTopBarController>();
    engine::Image* bar = engine::UiFactory::CreatePanel(
        holder, {.name = "InGameTopBar",
                 .rect = RectDef::Stretch(),
                 .sprite = {.fill = Theme::BAR.WithAlpha(0.85f), .cornerRadius = 16},
                 .raycastTarget = false});
    GameObject* b = bar->gameObject();
    top->topBarCanvas = b;
    // The menu's own coin, banknote and fans icons, so the two bars read as one.
    GameObject* icon =
        engine::UiFactory::CreateUiObject(b, "MoneyIcon", RectDef::TopLeft({10, 4}, {48, 48}));
    top->MoneyBaseStack =
        IconFactory::Coin(icon, "MoneyBaseStack", RectDef::Centre({0, 0}, {0, 0}), 44);
    // The notes are added after the coin in the same icon, so they are drawn over it.
    BuildMoneyNotes(icon, *top);
    engine::Image* note =
        IconFactory::Banknote(icon, "MoneyFallingStack", RectDef::Centre({0, 0}, {0, 0}), 36);
    // The group acts on the note as a whole, including any parts the icon is made of, so it can be
    // faded with one value.
    top->MoneyFallingStack = note->gameObject()->AddComponent<engine::CanvasGroup>();
    top->MoneyFallingStack->blocksRaycasts = false;
    note->gameObject()->SetActive(false);
    top->moneyTextField = Label(b, "MoneyText", RectDef::TopLeft({62, 8}, {200, 40}), "$0", 24,
                                Theme::TEXT, true, engine::HAlign::Left);
    IconFactory::Fans(b, "FansIcon", RectDef::TopLeft({270, 6}, {44, 44}), 44);
    top->fansTextField = Label(b, "FansText", RectDef::TopLeft({314, 8}, {164, 40}), "0", 24,
                               Theme::TEXT, true, engine::HAlign::Left);
    BuildTopBarToggle(holder, *top);
}

}  // namespace

// Both managers must exist before this runs, since the builders write into their fields. A second
// call would make another canvas and point those fields at the new widgets.
void BuildStadiumHud(BallDataManager& bdm, GameSceneManager& gsm) {
    GameObject* canvas =
        engine::UiFactory::CreateCanvas(Names::HUD_CANVAS, Theme::LAYER_SCREENS)->gameObject();
    // This has to be the first child of the canvas. It covers the full screen, so if it were built
    // later it would take the taps meant for the controls under it.
    BuildIntroSkip(canvas, gsm);
    BuildTopBar(canvas);
    BuildScoreBar(canvas, bdm, gsm);
    BuildResult(canvas, bdm);
    BuildControls(canvas, bdm);
    BuildShotButtons(canvas, bdm);
    // The arrow keys are the strokes here; Tab still moves the focus.
    engine::UiSystem::Instance().Focus().SetArrowsMoveFocus(false);
}

namespace {

// These buttons get no click action here; the card's element holds them in its fields.
engine::Button* CardButton(GameObject* parent, const std::string& name, RectDef rect,
                           const std::string& label) {
    return ShellWidgets::PillButton(parent, {.name = name,
                                             .rect = rect,
                                             .label = label,
                                             .style = ButtonStyle::Secondary,
                                             .labelSize = Theme::TYPE_SMALLEST});
}

// Three small bars at x = 8, 20 and 32, one for each injury level in rising order, all hidden at
// first. They end at 47 + 6 = 53, just inside the backdrop, which is 58 - 4 = 54 high.
void BuildInjuryMarks(GameObject* b, TeamLineupElement& element) {
    engine::Ref<GameObject>* marks[] = {&element.levelOneInjury, &element.levelTwoInjury,
                                        &element.levelThreeInjury};
    for (int i = 0; i < 3; ++i) {
        GameObject* mark =
            engine::UiFactory::CreatePanel(
                b, {.name = "Injury" + std::to_string(i + 1),
                    .rect = RectDef::TopLeft({8 + static_cast<float>(i) * 12, 47}, {9, 6}),
                    .sprite = {.fill = Theme::RED, .cornerRadius = 2}})
                ->gameObject();
        mark->SetActive(false);
        *marks[i] = mark;
    }
}

// The three buttons run from 246 to 306, 310 to 370 and 374 to 458, after the status and injury
// texts that end at 242. A wider button moves the ones after it.
void BuildCardActions(GameObject* b, TeamLineupElement& element) {
    element.ConfidenceBoostButton =
        CardButton(b, "BoostButton", RectDef::TopLeft({246, 9}, {60, 40}), "BOOST");
    element.TreatInjuryButton =
        CardButton(b, "TreatButton", RectDef::TopLeft({310, 9}, {60, 40}), "TREAT");
    // The element keeps both looks so it can swap them later. The button starts with the safe look
    // and the word for Safe, and the two must agree or the card shows a wrong state until its
    // first refresh.
    element.SafeModeStrategy = Theme::Rounded(Theme::GREEN_DARK, 10);
    element.AggressiveModeStrategy = Theme::Rounded(Theme::RED, 10);
    element.TogglePlayerBattingStratergyButton =
        engine::UiFactory::CreateButton(b, {.name = "StrategyButton",
                                            .rect = RectDef::TopLeft({374, 9}, {84, 40}),
                                            .sprite = element.SafeModeStrategy});
    // The sprite is swapped on the button's own image, so the element needs that image as well as
    // the button.
    element.StrategyImage =
        element.TogglePlayerBattingStratergyButton->GetComponent<engine::Image>();
    element.PlayerBattingStratergyText =
        Label(element.TogglePlayerBattingStratergyButton->gameObject(), "Label", RectDef::Stretch(),
              TeamLineupManager::StrategyWord(PlayerBattingStratergy::Safe), Theme::TYPE_SMALLEST,
              Theme::TEXT, true);
}

// The strip is a mark and takes no raycasts, so a drag that starts on it reaches the list behind.
// It starts 6 units past the cards and is 44 - 12 = 32 wide, ending 6 short of the list's right
// edge.
void BuildScrollStrip(GameObject* list) {
    GameObject* strip =
        engine::UiFactory::CreatePanel(
            list,
            {.name = "ScrollStrip",
             .rect = RectDef::TopLeft({CARD_WIDTH + 6, 4}, {SCROLL_STRIP - 12, LIST_HEIGHT - 8}),
             .sprite = Theme::Rounded(Theme::CARD_INSET.WithAlpha(0.6f), 12),
             .raycastTarget = false})
            ->gameObject();
    Label(strip, "Up", RectDef::TopLeft({0, 6}, {SCROLL_STRIP - 12, 24}), "\u25B2", 16,
          Theme::TEXT_SOFT);
    // At 584 - 38 = 546 and 24 high, the arrow ends at 570 in a strip of 576, the same 6 units
    // from the foot as the upper arrow is from the top.
    Label(strip, "Down", RectDef::TopLeft({0, LIST_HEIGHT - 38}, {SCROLL_STRIP - 12, 24}), "\u25BC",
          16, Theme::TEXT_SOFT);
}

// Makes one card with placeholder texts. The index goes into the object's name and nowhere else,
// so the caller still has to tell the returned element which player it shows.
TeamLineupElement* BuildCard(GameObject* content, int index) {
    GameObject* card = engine::UiFactory::CreateUiObject(
        content, std::string(Names::LINEUP_CARD) + std::to_string(index),
        RectDef::At({0.5f, 0}, {0, 0}, {CARD_WIDTH, CARD_HEIGHT}));
    // The preferred size tells the list how much room to give the card; it repeats the card's
    // rect, so both come from the same constants.
    auto* layout = card->AddComponent<engine::LayoutElement>();
    layout->preferredHeight = CARD_HEIGHT;
    layout->preferredWidth = CARD_WIDTH;
    auto* element = card->AddComponent<TeamLineupElement>();
    element->DefaultBackdrop = {
        .fill = Theme::CARD_TOP, .bottomFill = Theme::CARD_BOTTOM, .cornerRadius = 12};
    // Both backdrops are stored on the element, so that it can switch a card between its normal
    // and its out look without building anything.
    element->OutBackdrop = {.fill = Theme::SLATE_DARK, .cornerRadius = 12};
    element->BackDrop =
        engine::UiFactory::CreatePanel(card, {.name = "BackDrop",
                                              .rect = RectDef::Stretch({0, 2, 0, 2}),
                                              .sprite = element->DefaultBackdrop});
    GameObject* b = element->BackDrop->gameObject();
    element->PlayerNameText = Label(b, "Name", RectDef::TopLeft({8, 4}, {130, 24}), "-", 16,
                                    Theme::TEXT, true, engine::HAlign::Left);
    element->StarRatingText =
        Label(b, "Stars", RectDef::TopLeft({138, 4}, {22, 24}), "0", 16, Theme::GOLD, true);
    element->PlayerStatusText =
        Label(b, "Status", RectDef::TopLeft({162, 4}, {80, 24}), "", Theme::TYPE_SMALLEST,
              Theme::TEXT_SOFT, true, engine::HAlign::Left);
    element->InjuryLevelText =
        Label(b, "Injury", RectDef::TopLeft({162, 30}, {80, 22}),
              TeamLineupManager::InjuryWord(PlayerInjuryLevel::NoInjury), Theme::TYPE_SMALLEST,
              Theme::TEXT_MUTED, false, engine::HAlign::Left);
    // The slider shows a value and cannot be dragged, which also keeps it from competing with the
    // drag that reorders the cards.
    element->ConfidenceSlider =
        engine::UiFactory::CreateSlider(b, {.name = "Confidence",
                                            .rect = RectDef::At({0, 0}, {8, 34}, {84, 12}),
                                            .interactable = false});
    // This repeats the slider's position in the rect above and must change with it, or the slider
    // jumps when the element puts it back.
    element->ConfidenceSliderDefPos = {8, 34};
    // Three units higher, which makes more room for the injury marks that start at 47.
    element->ConfidenceSliderWhenInjuredPos = {8, 31};
    element->ConfidenceSliderValText =
        Label(b, "ConfidenceText", RectDef::TopLeft({94, 28}, {66, 22}), "0/0",
              Theme::TYPE_SMALLEST, Theme::TEXT);
    BuildInjuryMarks(b, *element);
    BuildCardActions(b, *element);
    return element;
}

// The shared frame of the boost and treat panels, returned hidden. It is 420 by 240, and the
// callers place their contents by fixed offsets in that size.
GameObject* Panel(GameObject* parent, const std::string& name, const std::string& title) {
    GameObject* panel = ShellWidgets::Card(
        parent, {.name = name, .rect = RectDef::At({0.5f, 0.5f}, {0, 0}, {420, 240})});
    Label(panel, "Title", RectDef::TopLeft({20, 16}, {380, 36}), title, 22, Theme::TEXT, true);
    panel->SetActive(false);
    return panel;
}

// A full-size layer between the window and its panels. While it is shown, presses beside an open
// panel land on it and not on the cards or the continue button.
void BuildPanelBlocker(GameObject* window, TeamLineupManager& lineup) {
    GameObject* blocker =
        engine::UiFactory::CreatePanel(window, {.name = Names::LINEUP_PANEL_BLOCKER,
                                                .rect = RectDef::Stretch(),
                                                .sprite = {.fill = Theme::BLOCKER}})
            ->gameObject();
    blocker->SetActive(false);
    lineup.PanelBlocker = blocker;
}

void BuildBoostPanel(GameObject* window, TeamLineupManager& lineup) {
    GameObject* panel = Panel(window, Names::BOOST_PANEL, "Boost confidence");
    lineup.BoostConfidencePanel = panel;
    // Shows the player's confidence; it changes through the boost buttons and not by dragging.
    lineup.BoostConfidencePanel_ConfidenceSlider =
        engine::UiFactory::CreateSlider(panel, {.name = "Slider",
                                                .rect = RectDef::At({0.5f, 0}, {0, 80}, {340, 18}),
                                                .interactable = false});
    lineup.BoostConfidencePanel_ConfidenceCurrentAndMaxText =
        Label(panel, "Value", RectDef::TopLeft({20, 100}, {380, 30}), "0/0", 20, Theme::TEXT, true);
    engine::Ref<TeamLineupManager> ref(&lineup);
    // Counts positions separately because the boosts are not evenly spaced: 5, 10 and 20 land at x
    // = 30, 130 and 230. The last one ends at 320, so a fourth amount would run into the OK button
    // at 330.
    int step = 0;
    for (int boost : {5, 10, 20}) {
        ShellWidgets::PillButton(
            panel,
            {.name = "Boost" + std::to_string(boost),
             .rect = RectDef::TopLeft({30 + static_cast<float>(step++) * 100, 146}, {90, 48}),
             .label = "+" + std::to_string(boost),
             .style = ButtonStyle::Primary,
             .onClick = [ref, boost] {
                 if (ref)
                     ref->BoostConfidenceButton(boost);
             }});
    }
    // Closing goes through the manager instead of hiding the panel here, so the manager can deal
    // with the blocker and its own state at the same time.
    ShellWidgets::PillButton(panel, {.name = "Close",
                                     .rect = RectDef::TopLeft({330, 146}, {70, 48}),
                                     .label = "OK",
                                     .style = ButtonStyle::Gold,
                                     .onClick = [ref] {
                                         if (ref)
                                             ref->CloseBoostConfidencePanel();
                                     }});
}

void BuildTreatPanel(GameObject* window, TeamLineupManager& lineup) {
    GameObject* panel = Panel(window, Names::TREAT_PANEL, "Treat injury");
    lineup.TreatInjuryPanel = panel;
    // The question starts empty, because it depends on the player whose injury is to be treated.
    lineup.TreatInjuryPanel_InjuryLevelText =
        Label(panel, "Question", RectDef::TopLeft({20, 70}, {380, 60}), "", 20, Theme::TEXT);
    engine::Ref<TeamLineupManager> ref(&lineup);
    // The two buttons run from 40 to 200 and from 220 to 380, which centres the pair in the
    // 420-unit panel with a gap of 20.
    ShellWidgets::PillButton(panel, {.name = "Treat",
                                     .rect = RectDef::TopLeft({40, 150}, {160, 54}),
                                     .label = "TREAT",
                                     .style = ButtonStyle::Primary,
                                     .onClick = [ref] {
                                         if (ref)
                                             ref->TreatInjuryButton();
                                     }});
    ShellWidgets::PillButton(panel, {.name = "Close",
                                     .rect = RectDef::TopLeft({220, 150}, {160, 54}),
                                     .label = "CLOSE",
                                     .style = ButtonStyle::Secondary,
                                     .onClick = [ref] {
                                         if (ref)
                                             ref->CloseTreatInjuryPanel();
                                     }});
}

}  // namespace

// Builds the window hidden and returns its manager, which is also stored in bdm. Cards are not
// made here; the manager gets a function that makes them on demand.
TeamLineupManager* BuildLineupWindow(BallDataManager& bdm) {
    GameObject* canvas =
        engine::UiFactory::CreateCanvas("LineupCanvas", Theme::LAYER_SCREENS + 1)->gameObject();
    // The manager sits on the canvas, which stays active, and not on the window, which is hidden
    // between uses.
    auto* lineup = canvas->AddComponent<TeamLineupManager>();
    bdm.TeamLineupManagerRef = lineup;
    // The batting order memory is attached to the season relay's object and not to this canvas, so
    // it does not go away with the window. With no relay the field keeps its initial value.
    if (auto* season = MatchProgressionRelay::Instance())
        lineup->memory = BattingOrderMemory::On(*season->gameObject());
    GameObject* window =
        engine::UiFactory::CreatePanel(canvas, {.name = Names::LINEUP_WINDOW,
                                                .rect = RectDef::Stretch(),
                                                .sprite = {.fill = Theme::BLOCKER}})
            ->gameObject();
    lineup->TeamLineUpHolder = window;
    // Between the top bar and the score bar, so neither is covered.
    GameObject* body = engine::UiFactory::CreateUiObject(
        window, "LineupBody", RectDef::TopCentre({0, BODY_TOP}, {BODY_WIDTH, BODY_HEIGHT}));
    lineup->WindowBody = body;
    Label(body, "Title", RectDef::TopLeft({15, 4}, {500, 36}), "BATTING ORDER", 28, Theme::GOLD,
          true);
    Label(body, "Hint", RectDef::TopLeft({15, 40}, {500, 22}),
          "Drag a card to change who bats next", 16, Theme::TEXT_SOFT);
    // The right padding of 44 keeps the cards off the scroll strip. Nine cards with their gaps
    // take 9 * 58 + 8 * 4 = 554 and fit into 584; ten take 616, so from ten on the list has to
    // scroll.
    engine::ReorderableList* list = engine::UiFactory::CreateReorderableList(
        body, {.name = "LineupList",
               .rect = RectDef::TopLeft({10, LIST_TOP}, {CARD_WIDTH + SCROLL_STRIP, LIST_HEIGHT}),
               .padding = {.right = SCROLL_STRIP},
               .spacing = 4});
    lineup->ReorderableList = list;
    // The strip goes under the drop area. Under the list's own object, where the cards go, it
    // would be laid out and moved along with them.
    BuildScrollStrip(list->dropArea->gameObject());
    engine::Ref<TeamLineupManager> ref(lineup);
    GameObject* content = list->gameObject();
    // Called with a card index whenever the manager needs a card. It returns null when the manager
    // is gone, and content is used only after that test.
    lineup->TeamLineupElementPrefab = [content, ref](int index) -> TeamLineupElement* {
        return ref ? BuildCard(content, index) : nullptr;
    };
    // The countdown and the continue button stay still while the body pops in, so a press
    // as the window opens lands where it was aimed.
    lineup->CountdownText =
        Label(window, "CountdownText",
              RectDef::TopCentre({0, BODY_TOP + LIST_TOP + LIST_HEIGHT + 4}, {500, 24}), "", 18,
              Theme::TEXT, true);
    lineup->CountdownText->gameObject()->SetActive(false);
    // In window coordinates the button starts at 96 + 744 - 62 = 778, 4 units below the countdown,
    // which ends at 750 + 24 = 774. It ends at 836, inside the body's foot at 840.
    ShellWidgets::PillButton(
        window, {.name = Names::LINEUP_CONTINUE,
                 .rect = RectDef::TopCentre({0, BODY_TOP + BODY_HEIGHT - 62}, {300, 58}),
                 .label = "CONTINUE",
                 .style = ButtonStyle::Primary,
                 .onClick = [ref] {
                     if (ref)
                         ref->Continue();
                 }});
    // The group is on the window and not on the body, so it also covers the countdown, the
    // continue button and the panels.
    lineup->WindowGroup = window->AddComponent<engine::CanvasGroup>();
    // The blocker must come after the body and the continue button to cover them, and before the
    // two panels so that they stay above it and can be pressed.
    BuildPanelBlocker(window, *lineup);
    BuildBoostPanel(window, *lineup);
    BuildTreatPanel(window, *lineup);
    // Hiding the window comes last and hides everything built under it, while the canvas and its
    // manager stay active.
    window->SetActive(false);
    return lineup;
}
