/*
 * Boots the game along two tracks. A coroutine initialises the managers and matches players with
 * teams, while Start works out when the splash ends. LateUpdate waits for both, then starts a
 * second coroutine that draws the curtain and loads the menu.
 */
#include "game/framework/boot/ManualScriptExecutionOrder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/ScenesManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/PlayerPoolManager.h"
#include "game/roster/SponsorManager.h"
#include "game/roster/TeamsManager.h"

namespace BrevaneUtils::System {

namespace {

// A manager that is absent is passed over with a one-frame wait.
template <typename Manager>
engine::Routine RunScriptInit() {
    if (Manager* manager = Manager::Instance()) {
        co_await manager->ScriptInit();
    } else {
        co_await engine::NextFrame();
    }
}

}  // namespace

void ManualScriptExecutionOrder::Start() {
    StartCoroutine(InitialisationSequence());
    float splash = animHandler ? animHandler->GetAnimationLength(CheckAnimationLengthOf) : 1.0f;
    AnimationCompleteTime = engine::Time::time() + splash;
}

engine::Routine ManualScriptExecutionOrder::InitialisationSequence() {
    // Each step is awaited, so a manager's ScriptInit starts once the one before it has finished.
    co_await RunScriptInit<PlayerPoolManager>();
    co_await RunScriptInit<SponsorManager>();
    co_await RunScriptInit<OverseerManager>();
    FinalAction();
    DataSet = true;
}

void ManualScriptExecutionOrder::FinalAction() {
    if (auto* save = SaveSystem::SaveSystem::Instance())
        save->OnStart();
    PlayerPoolManager* pool = PlayerPoolManager::Instance();
    TeamsManager* teams = TeamsManager::Instance();
    // Without either manager the matching is skipped, but the sequence still sets DataSet, so boot
    // goes on.
    if (!pool || !teams)
        return;
    for (Player* player : pool->registry)
        teams->MatchPlayerWithTeam(player);
}

void ManualScriptExecutionOrder::LateUpdate() {
    if (!DataSet || engine::Time::time() <= AnimationCompleteTime)
        return;
    // Clearing the flag keeps later frames from starting the load again, so IsDataSet is true just
    // from the end of initialisation to this point.
    DataSet = false;
    AnimationCompleteTime += FIRED_PUSH_SECONDS;
    StartCoroutine(CloseAndLoadMenu());
}

engine::Routine ManualScriptExecutionOrder::CloseAndLoadMenu() {
    if (TP)
        TP->Close();
    co_await engine::WaitForSeconds(CURTAIN_WAIT_SECONDS);
    engine::Log::Debug("Data ready and splash done: loading the menu");
    if (auto* scenes = ScenesManager::Instance())
        scenes->SceneLoader(ScenesManager::MENU_SCENE);
}

}  // namespace BrevaneUtils::System
