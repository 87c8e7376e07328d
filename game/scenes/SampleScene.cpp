/*
 * Draws the practice-nets scene out of plain shapes and puts a session card with a Continue button
 * on it. BuildSampleScene makes one canvas, adds the controller, then lays the picture down from
 * back to front: outfield, nets, card. The helpers work outwards in nested coordinates, so the
 * stumps, creases and ball are placed relative to the strip and move with it. The controller has
 * to exist before the card, because the button's handler refers to it, and it then receives the
 * button and the curtain.
 */
#include "game/scenes/SampleScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/tutorials/PracticeNetsController.h"
#include "game/ui/ShellWidgets.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
using Names = SampleSceneNames;

namespace {

// The fills that end in a low alpha are meant to be layered, so their final strength depends on
// how many shapes overlap as well as on the value here.
constexpr Color GRASS_LIGHT = Color::Hex(0x238A4E);
constexpr Color PITCH_STRIP = Color::Hex(0xD8BC86);
constexpr Color PITCH_STRIP_DARK = Color::Hex(0xC2A26B);
constexpr Color CHALK = Color::Hex(0xFFFFFF, 0.9f);
constexpr Color NET = Color::Hex(0xE8EEF7, 0.22f);
constexpr Color NET_EDGE = Color::Hex(0xE8EEF7, 0.55f);
constexpr Color STUMP = Color::Hex(0xF6EBD2);
constexpr Color FLOODLIGHT = Color::Hex(0xFFF4C8, 0.06f);
constexpr Color LAMP = Color::Hex(0xFFF8DC);
// Eight bands of equal height cover the screen, and the odd-numbered ones are painted, which gives
// four light stripes.
constexpr int STRIPES = 8;
constexpr float STRIP_WIDTH = 104;
constexpr float STRIP_TOP = 150;
constexpr float STRIP_LENGTH = 470;
constexpr float NET_WIDTH = 196;
// Gap between net strands in both directions. The net's width of 196 is exactly seven gaps, so the
// vertical strands come out evenly spaced.
constexpr float NET_SPACING = 28;
constexpr Vec2 CARD_SIZE{492, 260};
// Measured from the top of the strip, not of the screen: with the strip at 150, the ball lies 450
// down the canvas.
constexpr float BALL_Y = 300;

// A floodlight's bank of lamps with its glow spilling over the outfield.
void BuildFloodlight(GameObject* canvas, float x) {
    // Three discs share the centre (x, 40), the middle of the lamp bank. Each is nearly
    // transparent, so the glow builds up by overlap: one layer at the rim, three in the middle.
    // For x = 70 the largest starts at -90, -120 and spills past the screen's corner.
    for (float size : {320.0f, 220.0f, 130.0f}) {
        ShellWidgets::Decoration(canvas, "Glow",
                                 RectDef::At({0, 0}, {x - size / 2, 40 - size / 2}, {size, size}),
                                 Theme::Circle(FLOODLIGHT));
    }
    GameObject* bank =
        ShellWidgets::Decoration(canvas, "Floodlight", RectDef::At({0, 0}, {x - 30, 26}, {60, 28}),
                                 {.fill = Theme::SLATE_DARK,
                                  .cornerRadius = 6,
                                  .outlineWidth = Theme::OUTLINE,
                                  .outlineColor = Theme::BAR})
            ->gameObject();
    // Two rows of three: the remainder gives the column and the whole-number division the row, so
    // it must happen before the cast to float. Lamp 4 is column 1, row 1, at 23, 15. The last lamp
    // ends at 53, 23, inside the 60 by 28 bank.
    for (int i = 0; i < 6; ++i) {
        float lampX = 6 + static_cast<float>(i % 3) * 17;
        float lampY = 4 + static_cast<float>(i / 3) * 11;
        ShellWidgets::Decoration(bank, "Lamp", RectDef::TopLeft({lampX, lampY}, {13, 8}),
                                 {.fill = LAMP, .cornerRadius = 3});
    }
}

// Mowing stripes across the outfield, under a floodlit evening sky.
void BuildOutfield(GameObject* canvas) {
    ShellWidgets::Decoration(canvas, "Grass", RectDef::Stretch(),
                             {.fill = Theme::PITCH, .bottomFill = Theme::PITCH_DARK});
    float band = engine::UI_HEIGHT / STRIPES;
    // Starting at 1 and stepping by 2 leaves the even bands as bare grass, so the gradient laid
    // first shows through between the stripes.
    for (int i = 1; i < STRIPES; i += 2) {
        ShellWidgets::Decoration(
            canvas, "Stripe" + std::to_string(i),
            RectDef::TopLeft({0, band * static_cast<float>(i)}, {engine::UI_WIDTH, band}),
            {.fill = GRASS_LIGHT.WithAlpha(0.35f)});
    }
    // Fades to zero alpha at its lower edge, so the sky melts into the grass instead of ending in
    // a hard line. It comes after the stripes because it has to tint the top one too.
    ShellWidgets::Decoration(
        canvas, "Sky", RectDef::TopLeft({0, 0}, {engine::UI_WIDTH, 110}),
        {.fill = Theme::BACKGROUND_BOTTOM, .bottomFill = Theme::PITCH_DARK.WithAlpha(0)});
    BuildFloodlight(canvas, 70);
    BuildFloodlight(canvas, engine::UI_WIDTH - 70);
}

// Three stumps at -10, 0 and 10 from the strip's middle line, with y as their top edge. The bails
// start 3 above that and are 4 high, so they overlap the stumps by 1 and leave no gap.
void BuildStumps(GameObject* strip, float y) {
    for (int i = -1; i <= 1; ++i) {
        ShellWidgets::Decoration(strip, "Stump",
                                 RectDef::At({0.5f, 0}, {static_cast<float>(i) * 10, y}, {5, 26}),
                                 {.fill = STUMP, .cornerRadius = 2});
    }
    ShellWidgets::Decoration(strip, "Bails", RectDef::At({0.5f, 0}, {0, y - 3}, {30, 4}),
                             {.fill = Theme::GOLD, .cornerRadius = 2});
}

// A ball on its way down the strip, with the blur of its flight behind it.
void BuildBall(GameObject* strip) {
    // Counts down so that the farthest and faintest spot is made first and the nearer ones lie
    // over it: tops at 252, 268 and 284 with alpha 0.08, 0.16 and 0.24, leading to the ball at
    // 300. A fourth spot would have an alpha of zero.
    for (int i = 3; i >= 1; --i) {
        float trail = static_cast<float>(i);
        ShellWidgets::Decoration(strip, "Trail",
                                 RectDef::At({0.5f, 0}, {0, BALL_Y - trail * 16}, {14, 14}),
                                 Theme::Circle(Theme::RED.WithAlpha(0.32f - trail * 0.08f)));
    }
    ShellWidgets::Decoration(strip, "Ball", RectDef::At({0.5f, 0}, {0, BALL_Y}, {16, 16}),
                             {.shape = engine::SpriteShape::Ellipse,
                              .fill = Theme::RED,
                              .bottomFill = Theme::RED.WithAlpha(1),
                              .outlineWidth = 1.5f,
                              .outlineColor = STUMP});
}

// The practice strip with its creases and stumps, inside the net.
void BuildNets(GameObject* canvas) {
    // The extra 60 is shared between both ends: the net starts 30 above the strip and reaches 30
    // below it, from 120 to 650 around a strip from 150 to 620.
    float netHeight = STRIP_LENGTH + 60;
    GameObject* net =
        ShellWidgets::Decoration(canvas, "Net",
                                 RectDef::TopCentre({0, STRIP_TOP - 30}, {NET_WIDTH, netHeight}),
                                 {.fill = NET.WithAlpha(0.08f),
                                  .cornerRadius = 18,
                                  .outlineWidth = 3,
                                  .outlineColor = NET_EDGE})
            ->gameObject();
    // The strict comparison keeps a strand off the net's own outline: x runs from 28 to 168 and
    // stops before 196, giving six strands. The inset of 6 at both ends keeps them clear of the
    // border.
    for (float x = NET_SPACING; x < NET_WIDTH; x += NET_SPACING) {
        ShellWidgets::Decoration(net, "Strand", RectDef::TopLeft({x, 6}, {1.5f, netHeight - 12}),
                                 {.fill = NET});
    }
    for (float y = NET_SPACING; y < netHeight; y += NET_SPACING) {
        ShellWidgets::Decoration(net, "Strand", RectDef::TopLeft({6, y}, {NET_WIDTH - 12, 1.5f}),
                                 {.fill = NET.WithAlpha(0.12f)});
    }
    // A child of the canvas rather than of the net, and made after it, so the strands do not cross
    // the pitch.
    GameObject* strip =
        ShellWidgets::Decoration(
            canvas, "Strip", RectDef::TopCentre({0, STRIP_TOP}, {STRIP_WIDTH, STRIP_LENGTH}),
            {.fill = PITCH_STRIP, .bottomFill = PITCH_STRIP_DARK, .cornerRadius = 6})
            ->gameObject();
    // The second crease mirrors the first: 60 lies above the upper one, and the lower one, 3 thick
    // at 408, leaves 59 below it.
    for (float y : {60.0f, STRIP_LENGTH - 62}) {
        ShellWidgets::Decoration(
            strip, "Crease", RectDef::At({0.5f, 0}, {0, y}, {STRIP_WIDTH - 8, 3}), {.fill = CHALK});
    }
    // The stumps are 26 high, so tops at 22 and at 470 - 48 = 422 leave the same 22 between them
    // and the two ends of the strip.
    BuildStumps(strip, 22);
    BuildStumps(strip, STRIP_LENGTH - 48);
    BuildBall(strip);
}

// Returns the Continue button so that the caller can hand it to the controller. The card is
// anchored 40 above the bottom edge and so keeps its place there whatever the canvas height.
engine::Button* BuildSessionCard(GameObject* canvas, PracticeNetsController& nets) {
    GameObject* card = ShellWidgets::Card(
        canvas, {.name = Names::SESSION_CARD, .rect = RectDef::At({0.5f, 1}, {0, -40}, CARD_SIZE)});
    ShellWidgets::Label(card, {.name = "Kicker",
                               .rect = RectDef::TopCentre({0, 22}, {440, 22}),
                               .text = "PRACTICE NETS",
                               .fontSize = Theme::TYPE_CAPTION,
                               .bold = true,
                               .color = Theme::GOLD});
    ShellWidgets::Label(card, {.name = "Title",
                               .rect = RectDef::TopCentre({0, 46}, {440, 40}),
                               .text = "Good session!",
                               .fontSize = Theme::TYPE_TITLE,
                               .bold = true,
                               .color = Theme::TEXT});
    ShellWidgets::Label(card, {.name = "Line",
                               .rect = RectDef::TopCentre({0, 94}, {440, 70}),
                               .text = "The nets are up and your squad has had a proper hit: the "
                                       "bowlers found their line and the batters their timing.",
                               .fontSize = Theme::TYPE_BODY - 1,
                               .color = Theme::TEXT_SOFT});
    // The handler keeps a checked handle instead of the bare reference, so a click that finds no
    // controller does nothing.
    engine::Ref<PracticeNetsController> ref(&nets);
    return ShellWidgets::PillButton(card, {.name = Names::CONTINUE_BUTTON,
                                           .rect = RectDef::At({0.5f, 1}, {0, -24}, {300, 64}),
                                           .label = "Continue",
                                           .labelSize = 26,
                                           .onClick = [ref] {
                                               if (ref)
                                                   ref->Continue();
                                           }});
}

}  // namespace

void BuildSampleScene(engine::Scene&) {
    GameObject* canvas = UiFactory::CreateCanvas(Names::CANVAS, Theme::LAYER_SCREENS)->gameObject();
    // Added before anything else is built, so its button and curtain fields are still unset while
    // AddComponent runs; they are filled in below.
    auto* nets = canvas->AddComponent<PracticeNetsController>();
    BuildOutfield(canvas);
    BuildNets(canvas);
    nets->continueButton = BuildSessionCard(canvas, *nets);
    nets->curtain = CurtainBuilder::Build(true);
    BuildTutorialOverlay(
        {.tutorialNum = Names::TUTORIAL_STEP, .inGameTutorialNum = 1, .withLevels = false});
}
