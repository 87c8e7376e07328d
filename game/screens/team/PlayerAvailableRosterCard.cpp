// An available player's card: its labels, the buy question and what a confirmed purchase does.
#include "game/screens/team/PlayerAvailableRosterCard.h"

#include "engine/core/Engine.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/PlayerCardArt.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

using BrevaneUtils::Boilerplates::Money;

namespace {

// With no user or no team this is false, so BuyPlayer falls through to the money message.
bool UserTeamIsFull() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user && user->assignedTeam && user->assignedTeam->IsPlayingXIFull();
}

}  // namespace

void PlayerAvailableRosterCard::DisplayPlayerCost(Money& cost) {
    if (playerCost)
        playerCost->text = "$" + cost.GetFormattedString();
}

bool PlayerAvailableRosterCard::ComponentAssignedCheck() const {
    return playerLevel && playerName && playerCost;
}

void PlayerAvailableRosterCard::BuyPlayer() {
    PopupController* popup = PopupController::Instance();
    PlayerAuctionController* auction = PlayerAuctionController::Instance();
    if (!popup || !auction || !playerReference)
        return;
    // One answer covers both money and room, so the branches below work out which was lacking.
    // Fullness is tested first: a user with a full team and too little money is told that the team
    // is full.
    if (auction->CanBuyPlayer(playerReference)) {
        // Nothing is bought here; the purchase waits for the yes callback, which runs
        // PositiveResponse.
        popup->Ask(
            *this,
            {.content = "Do you wish to select\n" + playerReference->playerName + "?\n Spend $" +
                        playerReference->playerMoney.GetFormattedStringLongForm(0) + "?",
             .header = "SELECT?",
             .yes = "SELECT",
             .no = "CANCEL"},
            [this] { PositiveResponse(); });
    } else if (UserTeamIsFull()) {
        popup->DisplayDialogMessage("Team is full!", false, "Oops!", 0, false, false, false);
    } else {
        popup->DisplayDialogMessage("Not enough money!", false, "Sorry!", 0, false, false, false);
    }
}

void PlayerAvailableRosterCard::PositiveResponse() {
    PlayerAuctionController* auction = PlayerAuctionController::Instance();
    // The purchase can still be refused at this point, and then the card stays in its column with
    // no effects played.
    if (!auction || !auction->BuyPlayer(playerReference))
        return;
    // The effects need the card's cost label for their position, so they come before the card is
    // destroyed. The auction also forgets the card first, so its sort list does not keep an entry
    // for it.
    BoughtEffects();
    auction->ForgetAvailableRosterCard(this);
    auction->UpdatePlayingXICounter();
    engine::Destroy(gameObject());
}

void PlayerAvailableRosterCard::BoughtEffects() {
    UIParticleFXManager* particles = UIParticleFXManager::Instance();
    // The coins are decoration: without a particle manager the purchase still completes.
    if (!particles)
        return;
    const engine::Vec2 point = PlayerCardArt::LabelWidthToTheLeft(*gameObject(), playerCost.Get());
    particles->ThrowCoinsAndNotes(point);
}
