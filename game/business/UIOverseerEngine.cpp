// The user's club as the menu screens reach it.
#include "game/business/UIOverseerEngine.h"

#include "game/framework/GlobalDefines.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/SponsorManager.h"
#include "game/roster/Team.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/TopBarController.h"

namespace {

// The club changed for good: it goes to disk at the end of the frame.
bool SavedIf(bool changed) {
    using BrevaneUtils::System::SaveSystem::SaveSystem;
    // The save system is looked up only when something changed. The result passed in is returned
    // even if there is no save system, so callers can wrap an action and still report its outcome.
    if (SaveSystem* saves = changed ? SaveSystem::Instance() : nullptr)
        saves->RequestSave();
    return changed;
}

void ShowTopBar() {
    if (TopBarController* topBar = TopBarController::Instance())
        topBar->ToggleTopBarCanvas(true);
}

}  // namespace

void UIOverseerEngine::DisplayTopBarData() {
    TopBarController* topBar = TopBarController::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    if (topBar && user)
        topBar->DisplayAmountsOf(*user);
}

void UIOverseerEngine::LaunchMainMenuDirectly() {
    ShowTopBar();
    DisplayTopBarData();
    // Both first-run screens are closed before the menu opens, so they do not stay up alongside
    // it.
    ShowFirstRunScreens(false, false);
    HideTutorial();
    ShowMainMenu(true);
}

void UIOverseerEngine::LaunchSponsorSelectionDirectly() {
    ShowTopBar();
    DisplayTopBarData();
    ShowFirstRunScreens(false, true);
    HideTutorial();
    // Hides the navigation bar along with the menu, so the user cannot leave the sponsor choice
    // through its tabs.
    ShowMainMenu(false);
}

// Both screens are set on each call, so opening one with false for the other also closes whichever
// was up before.
void UIOverseerEngine::ShowFirstRunScreens(bool teamSelection, bool sponsorSelection) {
    if (teamSelectionScreen)
        teamSelectionScreen->SetActive(teamSelection);
    if (sponsorSelectionScreen)
        sponsorSelectionScreen->SetActive(sponsorSelection);
}

void UIOverseerEngine::ShowMainMenu(bool show) {
    if (navigationBarContainer)
        navigationBarContainer->SetActive(show);
    // Hiding returns before the tabs are touched; showing goes back to tab 0, whichever tab was
    // open earlier.
    if (!show) {
        if (mainMenu)
            mainMenu->SetActive(false);
        return;
    }
    // Through the home tab, so the bar and the screens agree on what is open.
    if (auto* bar = MainMenuNavigationBar::Instance())
        bar->UpdateButtonSizes(0);
    if (mainMenu)
        mainMenu->SetActive(true);
}

void UIOverseerEngine::HideTutorial() {
    if (auto* tutorial = tutorialController.Get())
        tutorial->gameObject()->SetActive(false);
}

bool UIOverseerEngine::BuyPlayer(Player* player) {
    Overseer* user = OverseerManager::UserOverseer();
    // The roster call decides whether the purchase goes through, and a save is requested only if
    // it does. With no user the result is false.
    return SavedIf(user && user->BuyPlayerFromAvailableRoster(player));
}

// The player must not be null, as it is read without a check. A user without a team, or with a
// full playing XI, is refused whatever the money.
bool UIOverseerEngine::CanBuyPlayer(const Player* player) const {
    const Overseer* user = OverseerManager::UserOverseer();
    if (!user || !user->assignedTeam)
        return false;
    return player->playerMoney.IsValueGreater(user->money) &&
           !user->assignedTeam->IsPlayingXIFull();
}

bool UIOverseerEngine::RemovePlayer(Player* player) {
    Overseer* user = OverseerManager::UserOverseer();
    return SavedIf(user && user->RemovePlayerFromCurrentRoster(player));
}

void UIOverseerEngine::SetTeamOfUser(Team* team) {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    user->assignedTeam = team;
    // A plain assignment cannot be refused, so a save is requested even when the team is the one
    // already set.
    SavedIf(true);
}

void UIOverseerEngine::SetSponsorOfUser(Sponsor* sponsor) {
    SponsorManager* sponsors = SponsorManager::Instance();
    // The save is requested before the top bar is redrawn. A refused deal or a missing manager
    // causes neither.
    if (SavedIf(sponsors &&
                sponsors->DoDealWithOverseer(sponsor, OverseerManager::UserOverseer()))) {
        DisplayTopBarData();
    }
}

void UIOverseerEngine::Start() {
    // The amounts are filled in whether or not the menu is launched. Without the flag, this method
    // leaves the screens as the scene set them.
    DisplayTopBarData();
    GlobalDefines* flags = GlobalDefines::Instance();
    if (flags && flags->launchMenuSceneFromMainMenu)
        LaunchMainMenuDirectly();
}
