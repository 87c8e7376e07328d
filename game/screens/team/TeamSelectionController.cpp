// Handing the chosen nation to the user's club.
#include "game/screens/team/TeamSelectionController.h"

#include "engine/core/Engine.h"
#include "game/business/UIOverseerEngine.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Team.h"
#include "game/services/AnalyticsHelper.h"
#include "game/tutorials/TutorialManager.h"

using BrevaneUtils::System::Tutorials::TutorialManager;

namespace {

// The tutorial level that stands while the nation is chosen.
constexpr int TEAM_SELECTION_LEVEL = 0;

}  // namespace

// Passes the confirmed team to the menu engine, reports the nation and moves the tutorial on, and
// also shows or hides the selection screen. The hand-over does nothing at all without a menu
// engine or a team, while missing analytics skips only the report and the tutorial still advances.
void TeamSelectionController::TransferTeamDataToUIEngine(Team* data) {
    UIOverseerEngine* engineOfMenu = UIOverseerEngine::Instance();
    if (!engineOfMenu || !data)
        return;
    engineOfMenu->SetTeamOfUser(data);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) {
        analytics->RegisterCountrySelection_Info(
            NationalityHelper::NationalityToString(data->teamNationality));
    }
    TutorialManager::TutorialNextStageProceedUtility(TEAM_SELECTION_LEVEL);
}

TeamSelectionController* TeamSelectionController::Find() {
    TeamSelectionController* screen = Instance();
    return screen ? screen : engine::FindObjectOfType<TeamSelectionController>(true);
}

void TeamSelectionController::ToggleTeamSelectCanvas() {
    // Flips the panel's own active flag, not its visibility: under an inactive parent the flag can
    // be on while nothing shows.
    ToggleTeamSelectCanvas(!gameObject()->activeSelf());
}

void TeamSelectionController::ToggleTeamSelectCanvas(bool control) {
    gameObject()->SetActive(control);
}
