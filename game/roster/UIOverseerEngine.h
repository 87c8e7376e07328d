// The menu scene's way for screens to act on the user's club.
#pragma once

#include "game/framework/Singleton.h"

class Player;
class Sponsor;
class Team;

class UIOverseerEngine : public BrevaneUtils::Boilerplates::Singleton<UIOverseerEngine> {
  public:
    void DisplayTopBarData();
    void LaunchMainMenuDirectly();
    void LaunchSponsorSelectionDirectly();

    bool BuyPlayer(Player* player);
    // Strictly more money than the price, so a player costing all the money is not offered.
    bool CanBuyPlayer(const Player* player) const;
    bool RemovePlayer(Player* player);
    void SetTeamOfUser(Team* team);
    void SetSponsorOfUser(Sponsor* sponsor);

    void Start() override;
};
