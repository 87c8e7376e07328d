// A player card's labels.
#include "game/screens/team/PlayerRosterCard.h"

#include "game/roster/Player.h"
#include "game/screens/team/PlayerCardArt.h"

using BrevaneUtils::Boilerplates::Followers;

// Copies one player's grade, name, price and fans into the labels that are set. The reference is
// stored before the checks, so a null player clears it yet leaves the old texts standing. How the
// price is written is left to the derived card.
void PlayerRosterCard::DisplayPlayerData(Player* player) {
    playerReference = player;
    if (!player || !ComponentAssignedCheck())
        return;
    const int stars = player->PlayerPerformanceToStarConversion();
    // The same grade goes out twice: as a number here and as a row of stars below.
    DisplayPlayerStars(std::to_string(stars));
    if (playerStarRow)
        playerStarRow->text = PlayerCardArt::StarRow(stars);
    DisplayPlayerName(player->playerName);
    DisplayPlayerCost(player->playerMoney);
    DisplayPlayerFollowers(player->playerFanFollowers);
}

void PlayerRosterCard::DisplayPlayerStars(const std::string& stars) {
    if (playerLevel)
        playerLevel->text = stars;
}

void PlayerRosterCard::DisplayPlayerName(const std::string& name) {
    if (playerName)
        playerName->text = name;
}

void PlayerRosterCard::DisplayPlayerFollowers(Followers& followers) {
    if (playerFollowers)
        playerFollowers->text = followers.GetFormattedString();
}
