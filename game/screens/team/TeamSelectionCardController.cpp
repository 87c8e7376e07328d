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

// Shows one nation and, once the user confirms it, carries the first run from team choice to
// sponsor choice. Enabling the card fills in flag and name from its team asset; a click only opens
// a dialog, and nothing is handed over until its yes button calls PositiveResponse. Flag and name
// are both derived from the asset's nationality, so card and dialog agree.
void TeamSelectionCardController::OnEnable() {
    DisplayTeamData();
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
    // The dialog's delay of 0.18 s is slightly longer than the 0.15 s given to the press animation
    // started above.
    popup->Ask(*this,
               {.content = "You have selected your team " + NationName(),
                .header = "CONGRATULATIONS",
                .picture = TeamSymbol(true),
                .yes = "PROCEED!",
                .no = "RE-SELECT",
                .delay = DIALOG_DELAY},
               [this] { PositiveResponse(); });
}

// The team is handed over first, so that the top bar is filled after the club has it. The sponsor
// canvas is switched on before this screen is switched off, and the tutorial moves last. Each step
// checks its own controller, so a missing one skips that step alone.
void TeamSelectionCardController::PositiveResponse() {
    TeamSelectionController* screen = TeamSelectionController::Instance();
    if (screen)
        screen->TransferTeamDataToUIEngine(teamDataReference);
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

engine::Sprite TeamSelectionCardController::TeamSymbol(bool square) const {
    const Nationality nation =
        teamDataReference ? teamDataReference->teamNationality : Nationality::None;
    if (flagArt)
        return square ? flagArt->SquareFlag(nation) : flagArt->Flag(nation);
    // Without flag art the symbol is a plain rounded patch in the nation's main colour, the same
    // for card and dialog, as the square argument plays no part here.
    return {.name = "Flag",
            .fill = FlagArt::MainColour(nation),
            .cornerRadius = FlagArt::CORNER_RADIUS};
}

std::string TeamSelectionCardController::NationName() const {
    return teamDataReference
               ? NationalityHelper::NationalityToString(teamDataReference->teamNationality)
               : std::string();
}
