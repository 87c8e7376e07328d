/*
 * Listens for menuLoaded while enabled and turns the launch flags into one opening screen. The
 * flags are tested in order, so the main menu wins over sponsor selection and that over the
 * tutorial. The earnings are restarted last, even when no screen was opened.
 */
#include "game/framework/boot/MenuArrival.h"

#include "game/business/AdCampaignRewardHandler.h"
#include "game/business/UIOverseerEngine.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/tutorials/TutorialManager.h"

using BrevaneUtils::System::ScenesManager;

void MenuArrival::OnEnable() {
    // If the scenes manager is absent now, nothing is subscribed until the next enable.
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->menuLoaded.Add(this, [this] { OnMenuLoaded(); });
}

void MenuArrival::OnDisable() {
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->menuLoaded.Remove(this);
}

void MenuArrival::OnMenuLoaded() {
    GlobalDefines* flags = GlobalDefines::Instance();
    UIOverseerEngine* club = UIOverseerEngine::Instance();
    if (flags && club) {
        if (flags->launchMenuSceneFromMainMenu) {
            club->LaunchMainMenuDirectly();
        } else if (flags->launchMenuSceneFromSponsorSelect) {
            club->LaunchSponsorSelectionDirectly();
        } else if (flags->enableTutorial) {
            if (auto* tutorial = club->tutorialController.Get())
                tutorial->LaunchFromFirstLevel();
        }
    }
    if (AdCampaignRewardHandler* earnings = AdCampaignRewardHandler::Instance())
        earnings->InitiateProcess();
}
