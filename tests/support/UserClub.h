// The user's club for a test that needs one without the data files: an overseer manager whose
// user's overseer, played by the user, owns `team`. Fixtures take it on as a base.
#pragma once

#include "engine/core/GameObject.h"
#include "game/economy/Economy.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"

#include <gmpxx.h>

namespace test_support {

class UserClub {
  public:
    // The manager goes on `holder`, or on a new object "Club" of the active scene. With a nation
    // the user owns `team` of that nation, whose rosters are live; with None it owns no team.
    OverseerManager* OpenUserClub(engine::GameObject* holder = nullptr,
                                  Nationality nation = Nationality::India) {
        if (!holder)
            holder = engine::GameObject::Create("Club");
        overseers = holder->AddComponent<OverseerManager>();
        overseers->playerOverseer = &user;
        user.controlMode = ControlMode::Player;
        if (nation != Nationality::None) {
            user.assignedTeam = &team;
            team.teamNationality = nation;
            team.OnEnableCallback();
            teamOpen = true;
        }
        return overseers;
    }
    // Before the engine is reset: the team stops listening.
    void CloseUserClub() {
        if (teamOpen)
            team.OnDisableCallback();
        teamOpen = false;
    }

    static void SetAmount(BrevaneUtils::Boilerplates::Economy& amount, const mpz_class& value) {
        amount.SetToZero();
        amount.AddToEconomy(value);
    }

    OverseerManager* overseers = nullptr;
    Overseer user;
    Team team;

  private:
    bool teamOpen = false;
};

}  // namespace test_support
