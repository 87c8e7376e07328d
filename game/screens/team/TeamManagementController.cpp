// Opening the team management screen and the money side of its care purchases.
#include "game/screens/team/TeamManagementController.h"

#include "game/business/UIOverseerEngine.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/TeamConfidenceContentManager.h"
#include "game/screens/team/TeamInjuryContentManager.h"

#include <string>

using BrevaneUtils::Boilerplates::Money;

// Every enabling of the screen rebuilds what it shows: the confidence percentage, the choice
// between auction button and confidence chip, the panel layout and then the lists. The layout
// follows from whether anyone is injured, so the injury list is filled only when its panel is
// shown. The static helpers go through the user's overseer; without one, the XI is empty and
// nothing can be afforded. Spend does not test the balance itself, so CannotAfford belongs before
// it.
void TeamManagementController::OnEnable() {
    Singleton::OnEnable();
    DisplayTeamManagementData();
}

void TeamManagementController::DisplayTeamManagementData() {
    UpdateTeamConfidence();
    ShowAuctionIfShort();
    if (TeamInjuryContentManager::DoWehaveAnyInjuredPlayer()) {
        // False brings the injury canvas up before its content is filled two lines further on.
        ResizeRepositionConfidencePanel(false);
        SetUpTeamConfidenceContentManager();
        SetUpTeamInjuryContentManager();
        return;
    }
    ResizeRepositionConfidencePanel(true);
    SetUpTeamConfidenceContentManager();
}

void TeamManagementController::ShowAuctionIfShort() {
    // The button and the chip are opposites: with ten of eleven players the button shows and the
    // chip hides, and a full XI swaps them.
    const bool shortXI = PlayingXI().size() < static_cast<size_t>(Team::PLAYING_XI_LIMIT);
    if (auctionButton)
        auctionButton->SetActive(shortXI);
    if (confidenceChip)
        confidenceChip->SetActive(!shortXI);
}

// Back from the auction, the screen opens again and shows the XI as it now stands.
void TeamManagementController::OpenAuction() {
    if (auction)
        auction->OpenToFill();
}

// True is the layout without injuries: resized position and height, injury canvas off. False puts
// the original values back and turns the canvas on, so both cases must set all three.
void TeamManagementController::ResizeRepositionConfidencePanel(bool change) {
    if (TeamConfidenceCanvasRectRef) {
        TeamConfidenceCanvasRectRef->SetAnchoredPosition(change ? TeamConfidenceCanvasResizedPos
                                                                : TeamConfidenceCanvasOGPos);
    }
    if (TeamConfidenceScrollRect) {
        TeamConfidenceScrollRect->SetSizeWithCurrentAnchors(
            engine::Axis::Vertical,
            change ? TeamConfidenceCanvas_ResizedHeightVal : TeamConfidenceCanvas_OGHeightVal);
    }
    if (TeamInjuryCanvasRef)
        TeamInjuryCanvasRef->SetActive(!change);
}

void TeamManagementController::SetUpTeamConfidenceContentManager() {
    if (teamConfidenceContentManager)
        teamConfidenceContentManager->DisplayTeamConfidenceData();
}

void TeamManagementController::SetUpTeamInjuryContentManager() {
    if (teamInjuryContentManager)
        teamInjuryContentManager->DisplayTeamInjuryData();
}

int TeamManagementController::TeamConfidencePercent() {
    int current = 0;
    int highest = 0;
    for (const Player* player : PlayingXI()) {
        current += static_cast<int>(player->playerCurrentConfidence);
        highest += player->GetMaximumValueOfConfidenceRange();
    }
    // Multiplying before the integer division keeps the fraction until the end: 329 of 550 gives
    // 32900 / 550 = 59, and 330 gives 60. An empty XI has a highest of 0 and reads as 0 %.
    return highest > 0 ? current * 100 / highest : 0;
}

void TeamManagementController::UpdateTeamConfidence() {
    if (teamConfidenceText)
        teamConfidenceText->text = std::to_string(TeamConfidencePercent()) + "%";
}

const std::vector<Player*>& TeamManagementController::PlayingXI() {
    // The function returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::vector<Player*> none;
    Overseer* user = OverseerManager::UserOverseer();
    return user && user->assignedTeam ? user->assignedTeam->playingXI : none;
}

bool TeamManagementController::CannotAfford(const Money& cost) {
    Overseer* user = OverseerManager::UserOverseer();
    return !user || user->money.IsValueGreater(cost);
}

void TeamManagementController::Spend(const Money& cost) {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    // The subtraction and rescaling come first, so that the top bar and the requested save both
    // work from the new amount.
    user->money.SubtractFromEconomy(cost);
    user->money.ConvertToHumanScale();
    if (UIOverseerEngine* club = UIOverseerEngine::Instance())
        club->DisplayTopBarData();
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
}
