// The house ad card: kicker, emblem, tip, progress bar and countdown, skip and close buttons.
#include "game/scenes/HouseAdOverlayBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/HouseAdOverlay.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = HouseAdOverlayBuilder;

namespace {

constexpr float CARD_WIDTH = 480;
constexpr float CARD_HEIGHT = 560;

// The icon is a child of the badge, so it stays centred when the badge moves; its rectangle has no
// size and 92 sets how big it is drawn.
void Emblem(GameObject* card) {
    engine::Image* badge = ShellWidgets::Badge(
        card, "Emblem", RectDef::TopCentre({0, 72}, {132, 132}), Theme::PITCH, Theme::GOLD);
    IconFactory::BatAndBall(badge->gameObject(), "Icon", RectDef::At({0.5f, 0.5f}, {}, {0, 0}), 92);
}

// The pill's radius argument of 34 repeats its height, so change the two together.
void Kicker(GameObject* card) {
    GameObject* pill = engine::UiFactory::CreatePanel(
                           card, {.name = "Kicker",
                                  .rect = RectDef::TopCentre({0, 22}, {230, 34}),
                                  .sprite = Theme::Pill(Theme::GOLD, Theme::GOLD_DARK, 34),
                                  .raycastTarget = false})
                           ->gameObject();
    ShellWidgets::Caption(pill, "KickerText", RectDef::Stretch(), "CREASE & COIN TIP",
                          Theme::TYPE_CAPTION, Theme::TEXT_DARK, true, engine::HAlign::Center);
}

// Returns the fill, not the track, because the overlay keeps the fill as its progressFill. The
// radius of 7 is half the track's height of 14, which makes the ends fully round.
engine::Image* ProgressBar(GameObject* card) {
    GameObject* track =
        engine::UiFactory::CreatePanel(card, {.name = "ProgressTrack",
                                              .rect = RectDef::TopCentre({0, 404}, {400, 14}),
                                              .sprite = Theme::Rounded(Theme::CARD_INSET, 7),
                                              .raycastTarget = false})
            ->gameObject();
    return engine::UiFactory::CreatePanel(
        track,
        {.name = "ProgressFill", .sprite = Theme::Rounded(Theme::GOLD, 7), .raycastTarget = false});
}

// Skip hangs from the panel's corner and Close sits in the card, which is why both parents are
// passed in. The callbacks hold a Ref and test it before each call, where a raw pointer would give
// them no way to tell that the overlay is gone.
void Buttons(GameObject* panel, GameObject* card, HouseAdOverlay& overlay) {
    Ref<HouseAdOverlay> ref(&overlay);
    overlay.skipButton =
        ShellWidgets::PillButton(panel, {.name = Names::SKIP_BUTTON,
                                         .rect = RectDef::At({1, 0}, {-20, 24}, {132, 48}),
                                         .label = "Skip \u2715",
                                         .style = ButtonStyle::Secondary,
                                         .labelSize = Theme::TYPE_CAPTION + 3,
                                         .onClick = [ref] {
                                             if (ref)
                                                 ref->Skip();
                                         }});
    // A child of the button, so it is placed against the button's edge and not the screen's.
    ShellWidgets::Caption(overlay.skipButton->gameObject(), "SkipHint",
                          RectDef::At({0.5f, 1}, {0, 18}, {220, 22}), "Skipping earns no reward",
                          Theme::TYPE_SMALLEST, Theme::TEXT_MUTED, false, engine::HAlign::Center);
    overlay.closeButton =
        ShellWidgets::PillButton(card, {.name = Names::CLOSE_BUTTON,
                                        .rect = RectDef::TopCentre({0, 476}, {260, 60}),
                                        .label = "CLOSE",
                                        .onClick = [ref] {
                                            if (ref)
                                                ref->Close();
                                        }});
    // Starts hidden, so a freshly built card offers only Skip; the overlay reaches the button
    // through closeButton.
    overlay.closeButton->gameObject()->SetActive(false);
}

void Card(GameObject* panel, HouseAdOverlay& overlay) {
    GameObject* card = ShellWidgets::Card(
        panel, {.name = "HouseAdCard",
                .rect = RectDef::At({0.5f, 0.5f}, {0, 10}, {CARD_WIDTH, CARD_HEIGHT})});
    Kicker(card);
    Emblem(card);
    overlay.headingText =
        ShellWidgets::Caption(card, Names::HEADING, RectDef::TopCentre({0, 222}, {430, 76}), "",
                              Theme::TYPE_HEADING + 2, Theme::GOLD, true, engine::HAlign::Center);
    overlay.lineText =
        ShellWidgets::Caption(card, Names::LINE, RectDef::TopCentre({0, 300}, {420, 92}), "",
                              Theme::TYPE_BODY, Theme::TEXT, false, engine::HAlign::Center);
    overlay.progressFill = ProgressBar(card);
    overlay.countdownText =
        ShellWidgets::Caption(card, Names::COUNTDOWN, RectDef::TopCentre({0, 424}, {400, 36}), "",
                              Theme::TYPE_BODY + 2, Theme::TEXT_SOFT, true, engine::HAlign::Center);
    Buttons(panel, card, overlay);
}

}  // namespace

// Builds the whole card once and returns it hidden. The overlay component sits on the canvas root
// and not on the panel, so hiding the panel leaves the component's own object active.
HouseAdOverlay* HouseAdOverlayBuilder::Build() {
    GameObject* root = engine::UiFactory::CreateCanvas(CANVAS, LAYER)->gameObject();
    // Marks the root, which keeps the panel and card beneath it across scene loads as well.
    engine::DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<HouseAdOverlay>();
    // No rectangle is given, so the panel takes the definition's default. At 0.96 alpha a trace of
    // the game shows through.
    GameObject* panel =
        engine::UiFactory::CreatePanel(
            root, {.name = PANEL, .sprite = {.fill = Theme::BACKGROUND_BOTTOM.WithAlpha(0.96f)}})
            ->gameObject();
    overlay->panel = panel;
    Card(panel, *overlay);
    // Comes last, once the overlay's pointers have all been set.
    panel->SetActive(false);
    return overlay;
}
