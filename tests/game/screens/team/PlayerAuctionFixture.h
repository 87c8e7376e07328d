// The menu scene's own auction screen, and a small club: the user's overseer owning one team
// whose players are made to order.
#pragma once

#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/core/Engine.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/PlayerAvailableRosterCard.h"
#include "game/screens/team/PlayerPlayingXICard.h"

#include <gmpxx.h>

#include <memory>
#include <string>
#include <vector>

namespace auction_test {

class PlayerAuctionFixture : public shell_test::MenuFixture, public test_support::UserClub {
  protected:
    // Long enough for the delayed build and every card's flip to finish.
    static constexpr double SETTLE_SECONDS = 0.8;
    // The popup raises an answer this long after its button is pressed.
    static constexpr double ANSWER_SECONDS = 0.2;
    static constexpr const char* AUCTION_SCREEN = "AuctionScreen";

    void SetUp() override {
        MenuFixture::SetUp();
        if (HasFatalFailure())
            return;
        OpenUserClub();
    }
    void TearDown() override {
        CloseUserClub();
        MenuFixture::TearDown();
        engine::Engine::Reset();
    }

    // The menu's auction, hidden like every other screen until it is opened.
    void PrepareAuction() {
        engine::GameObject* screens = Find(MenuSceneNames::SCREENS);
        for (const auto& screen : screens->children())
            screen->SetActive(false);
        engine::GameObject* panel = Find(AUCTION_SCREEN);
        ASSERT_NE(panel, nullptr);
        auction = panel->GetComponent<PlayerAuctionController>();
        ASSERT_NE(auction, nullptr);
    }
    void Open() {
        auction->TogglePlayerAuctionCanvas(true);
        Run(SETTLE_SECONDS);
    }

    Player* MakePlayer(const std::string& name, float performance) {
        auto& player = players.emplace_back(std::make_unique<Player>());
        player->playerName = name;
        player->playerPerformance = performance;
        player->playerNationality = team.teamNationality;
        player->InitialiseForBoot();
        return player.get();
    }
    Player* RosterPlayer(const std::string& name, float performance) {
        Player* player = MakePlayer(name, performance);
        team.AddToAvailableRoster(player);
        return player;
    }
    Player* XIPlayer(const std::string& name, float performance) {
        Player* player = MakePlayer(name, performance);
        team.AddToPlayingXI(player);
        return player;
    }
    void FillXI(int count) {
        for (int i = 0; i < count; ++i)
            XIPlayer("Squad " + std::to_string(i + 1), 5);
    }
    void SetMoney(const mpz_class& value) {
        user.money.SetToZero();
        user.money.AddToEconomy(value);
    }

    // The card of a player in one of the columns; none when it has no card there.
    template <typename Card>
    static Card* CardIn(const engine::Ref<engine::GameObject>& column, const Player* player) {
        engine::GameObject* object = column->Find("PlayerCard_" + player->playerName);
        return object ? object->GetComponent<Card>() : nullptr;
    }
    PlayerAvailableRosterCard* RosterCard(const Player* player) const {
        return CardIn<PlayerAvailableRosterCard>(auction->availableRosterContent, player);
    }
    PlayerPlayingXICard* XICard(const Player* player) const {
        return CardIn<PlayerPlayingXICard>(auction->playingXIContent, player);
    }

    // Presses the card's buy or remove button and answers its confirmation positively.
    void ConfirmBuy(const Player* player) {
        ASSERT_NE(RosterCard(player), nullptr) << player->playerName;
        RosterCard(player)->BuyPlayer();
        popup->PositiveResponse();
        Run(ANSWER_SECONDS);
    }
    void ConfirmRemove(const Player* player) {
        ASSERT_NE(XICard(player), nullptr) << player->playerName;
        XICard(player)->RemovePlayer();
        popup->PositiveResponse();
        Run(ANSWER_SECONDS);
    }

    // The players of the available column, top to bottom as the container orders its cards.
    std::vector<std::string> AvailableColumn() const {
        std::vector<std::string> names;
        for (const auto& child : auction->availableRosterContent->children()) {
            auto* card = child->GetComponent<PlayerAvailableRosterCard>();
            if (card && !child->IsPendingDestroy())
                names.push_back(card->playerReference->playerName);
        }
        return names;
    }
    // The same column as the controller's card list has it.
    std::vector<std::string> AvailableCardsList() const {
        std::vector<std::string> names;
        for (const auto& card : auction->teamAvailableRosterCardsList) {
            names.push_back(card->playerReference->playerName);
        }
        return names;
    }

    std::vector<std::unique_ptr<Player>> players;
    PlayerAuctionController* auction = nullptr;
};

}  // namespace auction_test
