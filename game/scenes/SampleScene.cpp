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

constexpr Color GRASS_LIGHT = Color::Hex(0x238A4E);
constexpr Color PITCH_STRIP = Color::Hex(0xD8BC86);
constexpr Color PITCH_STRIP_DARK = Color::Hex(0xC2A26B);
constexpr Color CHALK = Color::Hex(0xFFFFFF, 0.9f);
constexpr Color NET = Color::Hex(0xE8EEF7, 0.22f);
constexpr Color NET_EDGE = Color::Hex(0xE8EEF7, 0.55f);
constexpr Color STUMP = Color::Hex(0xF6EBD2);
constexpr Color FLOODLIGHT = Color::Hex(0xFFF4C8, 0.16f);
constexpr int STRIPES = 8;
constexpr float STRIP_WIDTH = 104;
constexpr float STRIP_TOP = 150;
constexpr float STRIP_LENGTH = 470;
constexpr float NET_WIDTH = 196;
constexpr float NET_SPACING = 28;
constexpr Vec2 CARD_SIZE{492, 260};

RectDef TopCentre(float y, float w, float h) {
    return RectDef::At({0.5f, 0}, {0, y}, {w, h});
}
RectDef TopLeft(float x, float y, float w, float h) {
    return RectDef::At({0, 0}, {x, y}, {w, h});
}

Image* Decoration(GameObject* parent, const std::string& name, const RectDef& rect,
                  const Sprite& sprite) {
    Image* image = UiFactory::CreatePanel(parent, {.name = name, .rect = rect, .sprite = sprite});
    image->raycastTarget = false;
    return image;
}

// Mowing stripes across the outfield, under a floodlit sky.
void BuildOutfield(GameObject* canvas) {
    Decoration(canvas, "Grass", RectDef::Stretch(),
               {.fill = Theme::PITCH, .bottomFill = Theme::PITCH_DARK});
    float band = engine::UI_HEIGHT / STRIPES;
    for (int i = 1; i < STRIPES; i += 2) {
        Decoration(canvas, "Stripe" + std::to_string(i),
                   TopLeft(0, band * static_cast<float>(i), engine::UI_WIDTH, band),
                   {.fill = GRASS_LIGHT.WithAlpha(0.55f)});
    }
    Decoration(canvas, "Sky", TopLeft(0, 0, engine::UI_WIDTH, 96),
               {.fill = Theme::BACKGROUND_BOTTOM, .bottomFill = Theme::PITCH_DARK.WithAlpha(0)});
    for (float x : {-40.0f, engine::UI_WIDTH - 200}) {
        Decoration(canvas, "Floodlight", TopLeft(x, -120, 240, 240), Theme::Circle(FLOODLIGHT));
    }
}

void BuildStumps(GameObject* strip, float y) {
    for (int i = -1; i <= 1; ++i) {
        Decoration(strip, "Stump", RectDef::At({0.5f, 0}, {static_cast<float>(i) * 10, y}, {5, 26}),
                   {.fill = STUMP, .cornerRadius = 2});
    }
    Decoration(strip, "Bails", RectDef::At({0.5f, 0}, {0, y - 3}, {30, 4}),
               {.fill = Theme::GOLD, .cornerRadius = 2});
}

// The practice strip with its creases and stumps, and the net around it.
void BuildNets(GameObject* canvas) {
    GameObject* net =
        Decoration(canvas, "Net", TopCentre(STRIP_TOP - 30, NET_WIDTH, STRIP_LENGTH + 60),
                   {.fill = NET.WithAlpha(0.08f),
                    .cornerRadius = 18,
                    .outlineWidth = 3,
                    .outlineColor = NET_EDGE})
            ->gameObject();
    for (float x = NET_SPACING; x < NET_WIDTH; x += NET_SPACING) {
        Decoration(net, "Strand", TopLeft(x, 6, 1.5f, STRIP_LENGTH + 48), {.fill = NET});
    }
    GameObject* strip =
        Decoration(canvas, "Strip", TopCentre(STRIP_TOP, STRIP_WIDTH, STRIP_LENGTH),
                   {.fill = PITCH_STRIP, .bottomFill = PITCH_STRIP_DARK, .cornerRadius = 6})
            ->gameObject();
    for (float y : {60.0f, STRIP_LENGTH - 62}) {
        Decoration(strip, "Crease", RectDef::At({0.5f, 0}, {0, y}, {STRIP_WIDTH - 8, 3}),
                   {.fill = CHALK});
    }
    BuildStumps(strip, 22);
    BuildStumps(strip, STRIP_LENGTH - 48);
}

engine::Button* BuildSessionCard(GameObject* canvas, PracticeNetsController& nets) {
    GameObject* card = ShellWidgets::Card(
        canvas, {.name = Names::SESSION_CARD, .rect = RectDef::At({0.5f, 1}, {0, -40}, CARD_SIZE)});
    ShellWidgets::Label(card, {.name = "Kicker",
                               .rect = TopCentre(22, 440, 22),
                               .text = "PRACTICE NETS",
                               .fontSize = Theme::TYPE_CAPTION,
                               .bold = true,
                               .color = Theme::GOLD});
    ShellWidgets::Label(card, {.name = "Title",
                               .rect = TopCentre(46, 440, 40),
                               .text = "Good session!",
                               .fontSize = Theme::TYPE_TITLE,
                               .bold = true,
                               .color = Theme::TEXT});
    ShellWidgets::Label(card, {.name = "Line",
                               .rect = TopCentre(94, 440, 70),
                               .text = "The nets are up and your squad has had a proper hit: the "
                                       "bowlers found their line and the batters their timing.",
                               .fontSize = Theme::TYPE_BODY - 1,
                               .color = Theme::TEXT_SOFT});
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
    auto* nets = canvas->AddComponent<PracticeNetsController>();
    BuildOutfield(canvas);
    BuildNets(canvas);
    nets->continueButton = BuildSessionCard(canvas, *nets);
    nets->curtain = CurtainBuilder::Build(true);
    BuildTutorialOverlay(
        {.tutorialNum = Names::TUTORIAL_STEP, .inGameTutorialNum = 1, .withLevels = false});
}
