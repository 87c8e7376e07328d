// The menu with the advertising service and a club whose XI of eleven is made to order, for the
// team management screen: opening it through its tab, its cards, and answering its questions.
#pragma once

#include "tests/game/services/AdsFixture.h"

#include "engine/ui/test/UiDriver.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/TeamManagementScreenBuilder.h"
#include "game/screens/team/TeamConfidenceCard.h"
#include "game/screens/team/TeamConfidenceContentManager.h"
#include "game/screens/team/TeamInjuryCard.h"
#include "game/screens/team/TeamInjuryContentManager.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/ui/MainMenuNavigationBar.h"

#include <memory>
#include <string>
#include <vector>

namespace shell_test {

// The fixture owns the club and its players while the user and the screen point to them. SetUp
// builds the team first; a test then adjusts players or money and calls OpenTeamScreen, which has
// to come before the card and panel helpers because they read through the screen pointer.
class TeamCareFixture : public AdsFixture {
  public:
    static constexpr int TEAM_TAB = 1;
    static constexpr int HOME_TAB = 0;
    // Three stars: confidence band 40 to 80.
    static constexpr float PERFORMANCE = 60;

  protected:
    void SetUp() override {
        // The base sets up first, as the user changed below belongs to it.
        AdsFixture::SetUp();
        team.teamNationality = Nationality::India;
        user.assignedTeam = &team;
        for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i)
            AddToXI(PERFORMANCE, 70);
    }

    Player* AddToXI(float performance, float confidence,
                    PlayerInjuryLevel injury = PlayerInjuryLevel::NoInjury) {
        // Held through unique_ptr so that the pointers given to the team and to the tests stay
        // valid when the vector grows.
        auto& player = players.emplace_back(std::make_unique<Player>());
        // The new entry is already counted, so names start at "Player 1".
        player->playerName = "Player " + std::to_string(players.size());
        player->playerPerformance = performance;
        player->InitialiseForBoot();
        // Confidence and injury are set after InitialiseForBoot so that the values asked for are
        // the ones that stand, whatever the boot step put there.
        player->playerCurrentConfidence = confidence;
        player->injuryLevel = injury;
        team.AddToPlayingXI(player.get());
        return player.get();
    }

    static void PressTab(int tab) {
        MainMenuNavigationBar::Instance()->MenuButtons[static_cast<size_t>(tab)]->onClick.Invoke();
        Run(0.05);
    }
    void OpenTeamScreen() {
        // Going by way of the home tab makes the second press a real change of tab, even when the
        // team screen was already open.
        PressTab(HOME_TAB);
        PressTab(TEAM_TAB);
        screen = TeamManagementController::Instance();
        ASSERT_NE(screen, nullptr);
    }
    TeamConfidenceCard* ConfidenceCard(size_t i) const {
        // An index past the last card throws instead of reading beyond the list.
        return screen->teamConfidenceContentManager->CardsList.at(i).Get();
    }
    // Returns the live list and not a copy, so a test that keeps the reference sees later changes
    // to it.
    std::vector<engine::Ref<TeamInjuryCard>>& InjuryCards() const {
        return screen->teamInjuryContentManager->CardsList;
    }
    bool InjuryPanelShown() const { return screen->TeamInjuryCanvasRef->activeSelf(); }
    // The confirmation's positive or negative button, after the answer delay.
    void Answer(bool positive) {
        if (positive) {
            popup->PositiveResponse();
        } else {
            popup->NegativeResponse();
        }
        // Covers the delay before the answer is acted on, the time the box takes to leave, and a
        // small margin.
        Run(PopupController::ANSWER_DELAY + PopupController::BOX_OUT_SECONDS + 0.05);
    }
    void SetUserMoney(const BrevaneUtils::Boilerplates::Money& amount) {
        // Replaces the user's amount instead of adding to it.
        amount.DeepCopyTo(user.money);
    }

    Team team;
    std::vector<std::unique_ptr<Player>> players;
    TeamManagementController* screen = nullptr;
};

}  // namespace shell_test
