// A small club without data files: one team, a user's overseer that owns it, and players made
// to order.
#pragma once

#include "tests/support/UserClub.h"

#include "engine/core/Engine.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace roster_test {

class ClubFixture : public testing::Test, public test_support::UserClub {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        OpenUserClub(engine::GameObject::Create("OverseerManager"));
    }
    void TearDown() override {
        CloseUserClub();
        engine::Engine::Reset();
    }

    // A priced player of the team's nation, waiting in its available roster.
    Player* AddPlayer(float performance, Nationality nationality = Nationality::India) {
        auto& player = players.emplace_back(std::make_unique<Player>());
        player->playerName = "Player " + std::to_string(players.size());
        player->playerPerformance = performance;
        player->playerNationality = nationality;
        player->InitialiseForBoot();
        if (nationality == team.teamNationality)
            team.AddToAvailableRoster(player.get());
        return player.get();
    }

    std::vector<std::unique_ptr<Player>> players;
};

}  // namespace roster_test
