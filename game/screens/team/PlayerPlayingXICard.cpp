// A selected player's card: its labels, the release question and what a confirmed release does.
#include "game/screens/team/PlayerPlayingXICard.h"

#include "engine/core/Engine.h"
#include "game/roster/Player.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/PlayerCardArt.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

using BrevaneUtils::Boilerplates::Money;

// Shows a selected player's price and takes him out of the XI once the user agrees. RemovePlayer
// only asks; the popup's yes calls PositiveResponse, which has the auction controller do the
// removal and changes nothing if that is refused.
void PlayerPlayingXICard::DisplayPlayerCost(Money& cost) {
    if (playerCost)
        playerCost->text = "$" + cost.GetFormattedString();
}

// The name label alone decides; the other labels are tested one by one where they are written.
bool PlayerPlayingXICard::ComponentAssignedCheck() const {
    return static_cast<bool>(playerName);
}

void PlayerPlayingXICard::RemovePlayer() {
    PopupController* popup = PopupController::Instance();
    if (!popup || !playerReference)
        return;
    popup->Ask(
        *this,
        {.content = "Do you want to remove \n" + playerReference->playerName + "?(Recieve back $" +
                    playerReference->playerMoney.GetFormattedStringLongForm(0) + ")",
         .header = "REMOVE?",
         .yes = "REMOVE",
         .no = "CANCEL"},
        [this] { PositiveResponse(); });
}

void PlayerPlayingXICard::PositiveResponse() {
    PlayerAuctionController* auction = PlayerAuctionController::Instance();
    if (!auction || !auction->RemovePlayer(playerReference))
        return;
    if (UIParticleFXManager* particles = UIParticleFXManager::Instance()) {
        // The start point is read from this card's price label, so this has to come before the
        // card is destroyed.
        particles->FlyMoneyStackUp(
            PlayerCardArt::LabelWidthToTheLeft(*gameObject(), playerCost.Get()), nullptr);
    }
    auction->UpdatePlayingXICounter();
    engine::Destroy(gameObject());
}
