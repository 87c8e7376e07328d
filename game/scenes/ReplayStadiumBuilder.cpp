/*
 * Puts together the stadium that plays a kept match sheet again. BuildReplayStadium takes the
 * shared stadium ground, makes one ReplayLineup the batting order of both match objects, and adds
 * a ReplayController that drives them. BuildControls then lays the bar over the match: its buttons
 * act on the controller, and the controller is given the pause, speed and result texts. The sheet
 * is handed over last, when the ground is finished and the controls exist.
 */
#include "game/scenes/ReplayStadiumBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/ReplayController.h"
#include "game/match/ReplayLineup.h"
#include "game/roster/NationalityHelper.h"
#include "game/scenes/StadiumScene.h"
#include "game/ui/ShellWidgets.h"

using BrevaneUtils::System::ScenesManager;

using engine::GameObject;
using engine::RectDef;
using engine::Vec2;
using Names = ReplayStadiumNames;

namespace {

// Above the match's HUD and its batting order, below the curtain.
constexpr int LAYER = Theme::LAYER_SCREENS + 2;
// The four buttons sit 130 apart (-195, -65, 65, 195), so a width of 120 leaves 10 between
// neighbours; a wider button needs new positions in BuildControls.
constexpr Vec2 BUTTON{120, 54};
// Below the match's own buttons along the top, clear of the shot buttons and the score.
constexpr float BAR_Y = 285;

// Goes through ScenesManager where there is one and falls back to the engine's own scene loading,
// so BACK works without the manager too.
void BackToTheClub() {
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->SceneLoaderAsync(ScenesManager::MENU_SCENE);
    else
        engine::Engine::Scenes().LoadSceneAsync(ScenesManager::MENU_SCENE);
}

engine::Text* LabelOf(engine::Button* button) {
    return button->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// The press holds a Ref and tests it before acting, so a button that outlives the controller does
// nothing.
template <typename Act>
engine::Button* BarButton(GameObject* canvas, const char* name, float x, const char* label,
                          ReplayController& replay, Act act) {
    engine::Ref<ReplayController> ref(&replay);
    return ShellWidgets::PillButton(canvas, {.name = name,
                                             .rect = RectDef::TopCentre({x, BAR_Y}, BUTTON),
                                             .label = label,
                                             .style = ButtonStyle::Secondary,
                                             .labelSize = 22,
                                             .onClick = [ref, act] {
                                                 if (ref)
                                                     act(*ref);
                                             }});
}

void BuildControls(ReplayController& replay) {
    GameObject* canvas = engine::UiFactory::CreateCanvas(Names::CANVAS, LAYER)->gameObject();
    // Every touch that is not for the bar ends here, short of the match's buttons.
    engine::UiFactory::CreatePanel(
        canvas,
        {.name = Names::BLOCKER, .color = engine::Color{0, 0, 0, 0}, .raycastTarget = true});
    BarButton(canvas, Names::SKIP, -195, "SKIP", replay, [](ReplayController& r) { r.Skip(); });
    engine::Button* pause = BarButton(canvas, Names::PAUSE, -65, "PAUSE", replay,
                                      [](ReplayController& r) { r.TogglePause(); });
    // Escape pauses or resumes the replay; it does not leave it.
    pause->pressedByEscape = true;
    replay.pauseLabel = LabelOf(pause);
    replay.speedLabel = LabelOf(BarButton(canvas, Names::SPEED, 65, "X1", replay,
                                          [](ReplayController& r) { r.NextSpeed(); }));
    BarButton(canvas, Names::BACK, 195, "BACK", replay, [](ReplayController&) { BackToTheClub(); });
    // The line starts at 285 + 58 = 343, just under the buttons, which end at 285 + 54 = 339.
    replay.resultLine =
        ShellWidgets::Label(canvas, {.name = Names::RESULT,
                                     .rect = RectDef::TopCentre({0, BAR_Y + 58}, {500, 60}),
                                     .text = "REPLAY",
                                     .fontSize = Theme::TYPE_BODY,
                                     .bold = true,
                                     .color = Theme::GOLD,
                                     .alignment = engine::HAlign::Center});
}

}  // namespace

void BuildReplayStadium(MatchSheet sheet) {
    StadiumParts parts = BuildStadiumGround(NationalityHelper::StringToNationality(sheet.opponent));
    GameObject* root = GameObject::Create("Replay");
    auto* lineup = root->AddComponent<ReplayLineup>();
    parts.bdm->TeamLineupManagerRef = lineup;
    parts.gsm->TeamLineupManagerRef = lineup;
    auto* replay = root->AddComponent<ReplayController>();
    replay->match = parts.bdm;
    replay->lineup = lineup;
    BuildControls(*replay);
    FinishStadiumGround(parts);
    lineup->RandomMoveThroughSceneCamera = parts.roaming;
    // The move empties the sheet, so it has to stay after the read of sheet.opponent that picks
    // the ground.
    replay->Prepare(std::move(sheet));
}
