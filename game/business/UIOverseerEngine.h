// The menu scene's way for screens to act on the user's club.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/Singleton.h"

namespace BrevaneUtils::System::Tutorials {
class TutorialManager;
}

class Player;
class Sponsor;
class Team;

class UIOverseerEngine : public BrevaneUtils::Boilerplates::Singleton<UIOverseerEngine> {
  public:
    // Set by the scene data: the main menu's screen, the first-run screens of the nation and
    // the sponsor, the navigation bar's container and the tutorial manager (kept hidden, so
    // only a stored reference reaches it).
    engine::Ref<engine::GameObject> mainMenu;
    engine::Ref<engine::GameObject> teamSelectionScreen;
    engine::Ref<engine::GameObject> sponsorSelectionScreen;
    engine::Ref<engine::GameObject> navigationBarContainer;
    engine::Ref<BrevaneUtils::System::Tutorials::TutorialManager> tutorialController;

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

  private:
    void ShowFirstRunScreens(bool teamSelection, bool sponsorSelection);
    void ShowMainMenu(bool show);
    void HideTutorial();
};
