/*
 * Leaves the practice session for the menu, at most once per controller. Continue sets `leaving`,
 * does the tutorial bookkeeping and sets the menu flags, and only then starts ReturnToMenu, so all
 * of it is done before the scene load is requested.
 */
#include "game/tutorials/PracticeNetsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/TransitionPrototype.h"
#include "game/tutorials/TutorialMaster.h"

using BrevaneUtils::System::ScenesManager;

void PracticeNetsController::Continue() {
    if (leaving)
        return;
    leaving = true;
    if (continueButton)
        continueButton->SetInteractable(false);
    if (TutorialMaster* master = TutorialMaster::Instance()) {
        master->OnRightResponse();
        master->RecordMatchEnd();
    }
    // As after a match: the menu opens on the main menu.
    if (GlobalDefines* flags = GlobalDefines::Instance()) {
        flags->launchMenuSceneFromMainMenu = true;
        flags->launchMenuSceneFromSponsorSelect = false;
        flags->enableTutorial = false;
    }
    StartCoroutine(ReturnToMenu());
}

engine::Routine PracticeNetsController::ReturnToMenu() {
    if (curtain) {
        curtain->Close();
        // Waits in real time, so a paused or slowed game clock cannot hold the player here. With
        // no curtain the wait is skipped too.
        co_await engine::WaitForSecondsRealtime(CURTAIN_SECONDS);
    }
    engine::Log::Debug("Back to the club from the nets");
    // Without a ScenesManager the engine loads the same scene directly.
    if (ScenesManager* scenes = ScenesManager::Instance()) {
        scenes->SceneLoaderAsync(ScenesManager::MENU_SCENE);
    } else {
        engine::Engine::Scenes().LoadSceneAsync(ScenesManager::MENU_SCENE);
    }
}
