/*
 * Builds a one-over batting session on the shared stadium ground. BuildSampleScene limits the
 * overs, relabels the score bar and sets a PracticeLineup as the batting order of both match
 * objects. A session card is built hidden and handed to PracticeOverController, while its Continue
 * button acts on PracticeNetsController. The tutorial overlay goes on last, with a light dimmer so
 * that play stays visible.
 */
#include "game/scenes/SampleScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/InningsHud.h"
#include "game/match/MatchSeason.h"
#include "game/match/PracticeLineup.h"
#include "game/match/PracticeOverController.h"
#include "game/scenes/StadiumScene.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/tutorials/PracticeNetsController.h"
#include "game/ui/ShellWidgets.h"

using engine::GameObject;
using engine::RectDef;
using engine::Vec2;
using Names = SampleSceneNames;

namespace {

// The card's texts are 440 wide, which leaves (492 - 440) / 2 = 26 free on each side.
constexpr Vec2 CARD_SIZE{492, 260};
// Above the match's HUD, below the coach's card.
constexpr int CARD_LAYER = Theme::LAYER_SCREENS + 1;
// Light enough to follow the ball behind the coach's card.
constexpr engine::Color NETS_DIMMER = Theme::BLOCKER.WithAlpha(0.28f);

GameObject* BuildSessionCard(GameObject* canvas, PracticeNetsController& nets) {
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
    ShellWidgets::Label(card, {.name = Names::SESSION_LINE,
                               .rect = RectDef::TopCentre({0, 94}, {440, 70}),
                               .text = "The nets are up and your squad has had a proper hit: the "
                                       "bowlers found their line and the batters their timing.",
                               .fontSize = Theme::TYPE_BODY - 1,
                               .color = Theme::TEXT_SOFT});
    // The button keeps a Ref, not a bare pointer, so a press after the controller is gone is
    // ignored.
    engine::Ref<PracticeNetsController> ref(&nets);
    nets.continueButton =
        ShellWidgets::PillButton(card, {.name = Names::CONTINUE_BUTTON,
                                        .rect = RectDef::At({0.5f, 1}, {0, -24}, {300, 64}),
                                        .label = "Continue",
                                        .labelSize = 26,
                                        .onClick = [ref] {
                                            if (ref)
                                                ref->Continue();
                                        }});
    // The arrows are strokes here, so the keyboard's way on is Enter.
    nets.continueButton->pressedByEnter = true;
    // The card starts hidden, and PracticeOverController receives it as its sessionCard. Its
    // session line can still be looked up from the card itself while it is off.
    card->SetActive(false);
    return card;
}

// The score bar names the nets rather than a chase that is not there.
void LabelTheNets(BallDataManager& bdm) {
    // A match without a HUD holder, or a holder without an InningsHud, is left as it is.
    auto* hud = bdm.HUDholder ? bdm.HUDholder->GetComponent<InningsHud>() : nullptr;
    if (!hud)
        return;
    // Each pair holds the address of a HUD field rather than the text it refers to, because the
    // loop has to change the field itself. "ONE OVER" is fixed wording, so a change to
    // PracticeOverController::OVERS needs this text changed with it.
    for (auto [label, text] :
         {std::pair{&hud->ScoreToChaseText, "NETS"}, std::pair{&hud->MaxOversText, "ONE OVER"}}) {
        if (*label)
            (*label)->text = text;
        *label = {};
    }
}

}  // namespace

void BuildSampleScene(engine::Scene&) {
    StadiumParts parts = BuildStadiumGround(MatchSeason::Opponent());
    parts.bdm->laws.maxOvers = PracticeOverController::OVERS;
    LabelTheNets(*parts.bdm);
    GameObject* root = GameObject::Create("PracticeNets");
    auto* lineup = root->AddComponent<PracticeLineup>();
    // Both match objects must share this one lineup, or they would work from different batting
    // orders.
    parts.bdm->TeamLineupManagerRef = lineup;
    parts.gsm->TeamLineupManagerRef = lineup;
    // PracticeNetsController lives on the card's canvas, while the lineup and the over controller
    // live on the "PracticeNets" object.
    GameObject* canvas = engine::UiFactory::CreateCanvas(Names::CANVAS, CARD_LAYER)->gameObject();
    auto* nets = canvas->AddComponent<PracticeNetsController>();
    GameObject* card = BuildSessionCard(canvas, *nets);
    FinishStadiumGround(parts);
    lineup->RandomMoveThroughSceneCamera = parts.roaming;
    nets->curtain = parts.gsm->TP;
    auto* over = root->AddComponent<PracticeOverController>();
    over->match = parts.bdm;
    over->lineup = lineup;
    over->sessionCard = card;
    // The line is found by name, so the label in BuildSessionCard must keep SESSION_LINE as its
    // name.
    over->sessionLine = card->Find(Names::SESSION_LINE)->GetComponent<engine::Text>();
    BuildTutorialOverlay({.tutorialNum = Names::TUTORIAL_STEP,
                          .inGameTutorialNum = 1,
                          .dimmer = NETS_DIMMER,
                          .withLevels = false});
}
