// The club saved on quit and restored on the next start, through the real file.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "game/persistence/SavedAmount.h"

#include <algorithm>
#include <tuple>

namespace roster_test {
namespace {

// An amount as it comes back from its 32-bit mantissa and magnitude.
mpz_class ThroughThePair(const mpz_class& value) {
    // Gives the value a correct load should produce, since a float keeps only 24 bits, about seven
    // digits. Comparing with the original amount would fail for any sum with more digits than
    // that.
    BrevaneUtils::Boilerplates::Money amount;
    amount.AddToEconomy(value);
    float shortNumber = 0;
    int32_t magnitude = 0;
    SavedAmount::Store(amount, shortNumber, magnitude);
    // Writes into the object that was just stored, so this counts on Restore replacing the amount,
    // not adding to it.
    SavedAmount::Restore(amount, shortNumber, magnitude, "test amount");
    return amount.InternalNumber();
}

// What the user can see of the club, to compare two runs.
struct ClubState {
    mpz_class money;
    mpz_class fans;
    std::string team;
    std::vector<std::string> playingXI;
    // Name, current confidence, injury level and selection of each player, in the order of the
    // world's data.
    std::vector<std::tuple<std::string, float, PlayerInjuryLevel, bool>> players;
    // Nation, followers, bought channels and advertising multiplier of each team.
    std::vector<std::tuple<int, mpz_class, std::vector<bool>, float>> teams;
    mpz_class rivalMoney;

    // Compares member by member, vectors included, so both runs have to list players and teams in
    // the same order.
    bool operator==(const ClubState&) const = default;
};

ClubState Capture(const RosterWorld& world) {
    ClubState state;
    const Overseer* user = world.User();
    state.money = user->money.InternalNumber();
    state.fans = user->fanFollowers.InternalNumber();
    // Needs a user with a team, since assignedTeam is used without a null check. PlayALittle
    // assigns England before any state is captured.
    state.team = NationalityHelper::NationalityToString(user->assignedTeam->teamNationality);
    for (const Player* player : user->assignedTeam->playingXI) {
        state.playingXI.push_back(player->playerName);
    }
    // Sorted so that only who is in the side counts, not the order in which a load fills it.
    std::sort(state.playingXI.begin(), state.playingXI.end());
    for (const Player* player : world.data.players) {
        state.players.emplace_back(player->playerName, player->playerCurrentConfidence,
                                   player->injuryLevel, player->isSelected);
    }
    for (const Team* team : world.data.teams) {
        std::vector<bool> channels;
        // Only the flags are kept, without their channels, so the comparison depends on the
        // checklist being walked in the same order in both runs.
        for (const auto& [channel, bought] : team->teamAdvertisingChecklist) {
            channels.push_back(bought);
        }
        state.teams.emplace_back(static_cast<int>(team->teamNationality),
                                 team->teamFanFollowers.InternalNumber(), channels,
                                 team->AdvertisePercentage());
    }
    // A second overseer shows that the save covers more than the user's own club.
    state.rivalMoney = world.FindOverseer("RivalOverseer")->money.InternalNumber();
    return state;
}

// Picks England, buys two players, changes confidence and injuries, advertises the team.
void PlayALittle(RosterWorld& world) {
    Overseer* user = world.User();
    Team* england = world.TeamOf(Nationality::England);
    user->assignedTeam = england;
    // Pays for the purchases below, and with nine significant digits it is more precise than a
    // float, so the round trip has to round it.
    user->money.AddToEconomy(mpz_class("987654321000000000"));
    // A copy, because buying is expected to take players out of the roster and would change its
    // first and last entries in between.
    std::vector<Player*> waiting(england->availableRoster.begin(), england->availableRoster.end());
    // With two or more waiting, back and front are different players. A failed ASSERT returns only
    // from this helper, and the calling test goes on.
    ASSERT_GE(waiting.size(), 2u);
    ASSERT_TRUE(user->BuyPlayerFromAvailableRoster(waiting.back()));
    ASSERT_TRUE(user->BuyPlayerFromAvailableRoster(waiting.front()));
    Player* injured = england->playingXI.front();
    injured->ManipulatePlayerCurrentConfidence(ConfidenceVariance::InjuryLevel2);
    injured->injuryLevel = PlayerInjuryLevel::LevelTwo;
    waiting.front()->BoostConfidenceCompletely();
    ASSERT_TRUE(england->AdvertiseTeam(*user, Advertise::MobileAds));
    world.FindOverseer("RivalOverseer")->money.AddToEconomy(uint32_t{4321});
}

TEST(SaveRoundTripTest, QuittingSavesAndTheNextStartRestoresTheClub) {
    test_support::TempFolder folder;
    ClubState before;
    {
        // The block ends the first world before the second is built, as both use the same static
        // Engine.
        RosterWorld first(folder.Path());
        first.Boot();
        PlayALittle(first);
        // Quitting is what writes the file; no save is asked for directly. The state is captured
        // afterwards, so anything the quit itself changes is part of the comparison.
        engine::Engine::SendApplicationQuit();
        before = Capture(first);
    }
    RosterWorld second(folder.Path());
    second.Boot();
    const ClubState after = Capture(second);

    // Amounts are compared after the same rounding the file gives them, while the names,
    // confidences and flags below must match exactly.
    EXPECT_EQ(after.money, ThroughThePair(before.money));
    EXPECT_EQ(after.fans, ThroughThePair(before.fans));
    EXPECT_EQ(after.rivalMoney, ThroughThePair(before.rivalMoney));
    EXPECT_EQ(after.team, "England");
    EXPECT_EQ(after.playingXI, before.playingXI);
    EXPECT_EQ(after.players, before.players);
    ASSERT_EQ(after.teams.size(), before.teams.size());
    for (size_t i = 0; i < before.teams.size(); ++i) {
        // Takes the tuple apart to replace just the follower count with its rounded form; the
        // other parts are compared as they were.
        auto [nation, followers, channels, percentage] = before.teams[i];
        EXPECT_EQ(after.teams[i],
                  std::make_tuple(nation, ThroughThePair(followers), channels, percentage))
            << "team " << nation;
    }
}

// The first load has already rounded each amount to one the pair can hold, so a second trip must
// give exactly the same state. That is why ThroughThePair is not needed here, and why a loss that
// grew with each start would be caught.
TEST(SaveRoundTripTest, ASecondRoundTripChangesNothingMore) {
    test_support::TempFolder folder;
    ClubState once;
    {
        RosterWorld first(folder.Path());
        first.Boot();
        PlayALittle(first);
        engine::Engine::SendApplicationQuit();
    }
    {
        RosterWorld second(folder.Path());
        second.Boot();
        // Captured before quitting, so it is the state as loaded, which the third start has to
        // reproduce.
        once = Capture(second);
        engine::Engine::SendApplicationQuit();
    }
    RosterWorld third(folder.Path());
    third.Boot();
    EXPECT_EQ(Capture(third), once);
}

}  // namespace
}  // namespace roster_test
