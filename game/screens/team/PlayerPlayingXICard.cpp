// A selected player's card: its labels, the release question and what a confirmed release does.
#include "game/screens/team/PlayerPlayingXICard.h"

#include "engine/core/Engine.h"
#include "game/roster/Player.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/PlayerCardArt.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

void PlayerPlayingXICard::OnEnable() {
    if (PopupController* popup = PopupController::Instance()) {
        popup->dialogPositiveResponse.Add(this, [this](engine::Object* c) { PositiveResponse(c); });
        popup->dialogNegativeResponse.Add(this, [this](engine::Object* c) { NegativeResponse(c); });
    }
}

void PlayerPlayingXICard::OnDisable() {
    if (PopupController* popup = PopupController::Instance()) {
        popup->dialogPositiveResponse.Remove(this);
        popup->dialogNegativeResponse.Remove(this);
    }
}

void PlayerPlayingXICard::DisplayPlayerData(Player* player) {
    playerReference = player;
    if (!player || !ComponentAssignedCheck())
        return;
    const int stars = player->PlayerPerformanceToStarConversion();
    DisplayPlayerStars(std::to_string(stars));
    if (playerStarRow)
        playerStarRow->text = PlayerCardArt::StarRow(stars);
    DisplayPlayerName(player->playerName);
    DisplayPlayerCost(player->playerMoney);
    DisplayPlayerFollowers(player->playerFanFollowers);
}

void PlayerPlayingXICard::DisplayPlayerStars(const std::string& stars) {
    if (playerLevel)
        playerLevel->text = stars;
}

void PlayerPlayingXICard::DisplayPlayerName(const std::string& name) {
    if (playerName)
        playerName->text = name;
}

void PlayerPlayingXICard::DisplayPlayerCost(Money& cost) {
    if (playerCost)
        playerCost->text = cost.GetFormattedString();
}

void PlayerPlayingXICard::DisplayPlayerFollowers(Followers& followers) {
    if (playerFollowers)
        playerFollowers->text = followers.GetFormattedString();
}

bool PlayerPlayingXICard::ComponentAssignedCheck() const {
    return static_cast<bool>(playerName);
}

void PlayerPlayingXICard::RemovePlayer() {
    PopupController* popup = PopupController::Instance();
    if (!popup || !playerReference)
        return;
    popup->DisplayConfirmationDialogBox(
        "Do you want to remove \n" + playerReference->playerName + "?(Recieve back $" +
            playerReference->playerMoney.GetFormattedStringLongForm(0) + ")",
        this, "REMOVE?", std::nullopt, "REMOVE", "CANCEL", 0);
}

void PlayerPlayingXICard::PositiveResponse(engine::Object* callerObject) {
    if (callerObject != this)
        return;
    if (PopupController* popup = PopupController::Instance())
        popup->ToggleOffConfirmationCanvas();
    PlayerAuctionController* auction = PlayerAuctionController::Instance();
    if (!auction || !auction->RemovePlayer(playerReference))
        return;
    if (UIParticleFXManager* particles = UIParticleFXManager::Instance()) {
        particles->FlyMoneyStackUp(
            PlayerCardArt::LabelWidthToTheLeft(*gameObject(), playerCost.Get()), nullptr);
    }
    auction->UpdatePlayingXICounter();
    engine::Destroy(gameObject());
}

void PlayerPlayingXICard::NegativeResponse(engine::Object* callerObject) {
    if (callerObject != this)
        return;
    if (PopupController* popup = PopupController::Instance())
        popup->ToggleOffConfirmationCanvas();
}
