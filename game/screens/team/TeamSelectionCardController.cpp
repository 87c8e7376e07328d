// A nation card: showing the team, confirming it, and moving the first run on to the sponsors.
#include "game/screens/team/TeamSelectionCardController.h"

#include "game/business/SponsorSelectionController.h"
#include "game/business/UIOverseerEngine.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Team.h"
#include "game/screens/team/TeamSelectionController.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/PopupController.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UIAnimationManager.h"

void TeamSelectionCardController::OnEnable() {
    PopupController::ListenToAnswers(*this);
    DisplayTeamData();
}

void TeamSelectionCardController::OnDisable() {
    PopupController::StopListening(*this);
}

void TeamSelectionCardController::DisplayTeamData() {
    if (!teamSymbol || !teamName || !teamDataReference)
        return;
    DisplayTeamSymbol(TeamSymbol(false));
    DisplayTeamName(NationName());
}

void TeamSelectionCardController::DisplayTeamSymbol(const engine::Sprite& symbol) {
    if (teamSymbol)
        teamSymbol->sprite = symbol;
}

void TeamSelectionCardController::DisplayTeamName(const std::string& name) {
    if (teamName)
        teamName->text = name;
}

void TeamSelectionCardController::OnButtonClick() {
    PopupController* popup = PopupController::Instance();
    if (!popup || !teamDataReference)
        return;
    if (UIAnimationManager* animation = UIAnimationManager::Instance()) {
        animation->AnimationScalePreProcessor(transform(), PRESS_SECONDS,
                                              TextAnimationType::ButtonSingleClick, 1, PRESS_TO,
                                              false, false, 0);
    }
    popup->DisplayConfirmationDialogBox("You have selected your team " + NationName(), this,
                                        "CONGRATULATIONS", TeamSymbol(true), "PROCEED!",
                                        "RE-SELECT", DIALOG_DELAY);
}

void TeamSelectionCardController::PositiveResponse(engine::Object* callerObject) {
    if (callerObject != this)
        return;
    TeamSelectionController* screen = TeamSelectionController::Instance();
    if (screen)
        screen->TransferTeamDataToUIEngine(teamDataReference);
    if (PopupController* popup = PopupController::Instance())
        popup->ToggleOffConfirmationCanvas();
    if (TopBarController* topBar = TopBarController::Instance())
        topBar->ToggleTopBarCanvas(true);
    if (UIOverseerEngine* engineOfMenu = UIOverseerEngine::Instance()) {
        engineOfMenu->DisplayTopBarData();
    }
    if (SponsorSelectionController* sponsors = SponsorSelectionController::Find()) {
        sponsors->ToggleSponsorSelectCanvas(true);
    }
    if (screen)
        screen->ToggleTeamSelectCanvas(false);
    if (TutorialMaster* tutorial = TutorialMaster::Instance()) {
        tutorial->OnRightResponse();
        tutorial->IncrementTutorialNum();
    }
}

void TeamSelectionCardController::NegativeResponse(engine::Object* callerObject) {
    if (callerObject != this)
        return;
    if (PopupController* popup = PopupController::Instance())
        popup->ToggleOffConfirmationCanvas();
}

engine::Sprite TeamSelectionCardController::TeamSymbol(bool square) const {
    const Nationality nation =
        teamDataReference ? teamDataReference->teamNationality : Nationality::None;
    if (flagArt)
        return square ? flagArt->SquareFlag(nation) : flagArt->Flag(nation);
    return {.name = "Flag",
            .fill = FlagArt::MainColour(nation),
            .cornerRadius = FlagArt::CORNER_RADIUS};
}

std::string TeamSelectionCardController::NationName() const {
    return teamDataReference
               ? NationalityHelper::NationalityToString(teamDataReference->teamNationality)
               : std::string();
}
