// How each saveable writes its part of the record graph and reads it back.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

#include "game/persistence/SavedAmount.h"
#include "game/roster/NationalityHelper.h"

namespace roster_test {
namespace {

// Checks how the player, team and overseer managers and SavedAmount turn live objects into parts
// of a Save and back, with no save file in between. A typical test fills a Save by hand, or
// serializes one and edits it, passes it to a manager's Deserialize and then looks at the live
// object. Live fields are often set to a different value just before loading, so that a load which
// did nothing cannot pass. The world-based fixtures run on a RosterWorld over a temporary folder,
// while the amount tests at the end work on Money alone.
class SaveMappingTest : public testing::Test {
  protected:
    void SetUp() override { world.Boot(); }

    Player* FirstOf(Nationality nationality) const {
        for (Player* player : world.data.players) {
            if (player->playerNationality == nationality)
                return player;
        }
        return nullptr;
    }

    test_support::TempFolder folder;
    // Must stay below folder: members are built in declaration order and destroyed in reverse, so
    // the path exists before the world asks for it and the folder outlives the world.
    RosterWorld world{folder.Path()};
};

class PlayerRestoreTest : public SaveMappingTest,
                          public testing::WithParamInterface<Nationality> {};

TEST_P(PlayerRestoreTest, APlayerOfEveryNationIsFoundByNameAndNation) {
    Player* player = FirstOf(GetParam());
    ASSERT_NE(player, nullptr);
    Save save;
    // The braces fill the record by position: nation, name, confidence, injury level, selection.
    // The selection is the opposite of the live flag, so a load that skips it is noticed for
    // selected and unselected players alike.
    save.playerList.emplace().push_back(
        {NationalityHelper::NationalityToString(GetParam()), player->playerName, 33.5f,
         static_cast<int32_t>(PlayerInjuryLevel::LevelThree), !player->isSelected});
    // Read before Deserialize, which overwrites the flag it is compared with.
    const bool selected = player->isSelected;
    world.managers.playerPool->Deserialize(save);
    EXPECT_EQ(player->playerCurrentConfidence, 33.5f);
    EXPECT_EQ(player->injuryLevel, PlayerInjuryLevel::LevelThree);
    EXPECT_EQ(player->isSelected, !selected);
}

INSTANTIATE_TEST_SUITE_P(Nations, PlayerRestoreTest,
                         testing::Values(Nationality::India, Nationality::Pakistan,
                                         Nationality::Australia, Nationality::WestIndies,
                                         Nationality::England, Nationality::SouthAfrica,
                                         Nationality::NewZealand, Nationality::Afghanistan),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in parameter names, and display
                             // names such as "South Africa" have them, so the name goes through
                             // RowName.
                             return test_support::RowName(
                                 NationalityHelper::NationalityToString(info.param));
                         });

TEST_F(SaveMappingTest, ANegativeOrUnreadableSavedConfidenceRestoresTheBase) {
    Player* player = FirstOf(Nationality::SouthAfrica);
    // -0.5 would slip past a check made after rounding towards zero. NaN compares false with
    // everything, so a lone "less than zero" test would let it through.
    for (float saved : {-10.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        // Set again on each pass, so that a pass cannot succeed on the base value the previous one
        // restored.
        player->playerCurrentConfidence = 7;
        Save save;
        save.playerList.emplace().push_back({"South Africa", player->playerName, saved, 0, false});
        world.managers.playerPool->Deserialize(save);
        EXPECT_EQ(player->playerCurrentConfidence, player->playerBaseConfidence) << saved;
    }
}

TEST_F(SaveMappingTest, EntriesThatMatchNothingAreIgnored) {
    Player* player = FirstOf(Nationality::NewZealand);
    const float confidence = player->playerCurrentConfidence;
    Save save;
    // Each entry is wrong in a single key, the nation, its spelling or the player's name. The
    // shared values 99 and 2 would show up in the confidence and the injury level if one of them
    // were applied.
    auto& list = save.playerList.emplace();
    list.push_back({"Australia", player->playerName, 99, 2, true});   // another nation
    list.push_back({"NewZealand", player->playerName, 99, 2, true});  // not a display name
    list.push_back({"New Zealand", "Nobody At All", 99, 2, true});
    world.managers.playerPool->Deserialize(save);
    EXPECT_EQ(player->playerCurrentConfidence, confidence);
    // Holds only because the player is uninjured after Boot; the rejected entries carry level 2.
    EXPECT_EQ(player->injuryLevel, PlayerInjuryLevel::NoInjury);
}

TEST_F(SaveMappingTest, AnUnknownSavedInjuryLevelRestoresNoInjury) {
    Player* player = FirstOf(Nationality::India);
    Save save;
    // The record keeps the level as a plain int32, so it can hold a number with no matching
    // enumerator. Here 7 has to end as NoInjury and not as a bare cast of 7.
    save.playerList.emplace().push_back({"India", player->playerName, 30, 7, false});
    world.managers.playerPool->Deserialize(save);
    EXPECT_EQ(player->injuryLevel, PlayerInjuryLevel::NoInjury);
}

TEST_F(SaveMappingTest, AnAbsentPartLeavesEverythingAsItIs) {
    Overseer* user = world.User();
    const mpz_class fans = user->fanFollowers.InternalNumber();
    // A default Save has none of its optional parts set, which is different from lists that are
    // present but empty. Each Deserialize has to cope with the missing part before reading entries
    // from it.
    const Save empty;
    world.managers.overseers->Deserialize(empty);
    world.managers.teams->Deserialize(empty);
    world.managers.playerPool->Deserialize(empty);
    EXPECT_EQ(user->fanFollowers.InternalNumber(), fans);
}

TEST_F(SaveMappingTest, AnOverseerWithoutATeamSavesAnEmptyTeamNameAndRestoresNone) {
    Overseer* user = world.User();
    user->assignedTeam = nullptr;
    Save save;
    world.managers.overseers->Serialize(save);
    ASSERT_TRUE(save.overseerList);
    // Control mode 0 marks the user's own entry. The iterator is dereferenced at once, so this
    // relies on the world having a user overseer.
    const auto& entry = *std::find_if(save.overseerList->begin(), save.overseerList->end(),
                                      [](const auto& e) { return e.overseerControlMode == 0; });
    EXPECT_EQ(entry.overseerAssignedTeam, "");
    // A real team is assigned first, so the nullptr expected below can only come from loading the
    // empty name.
    user->assignedTeam = world.TeamOf(Nationality::India);
    world.managers.overseers->Deserialize(save);
    EXPECT_EQ(user->assignedTeam, nullptr);
}

// Has no SetUp: a test adds its sponsors first and then calls Boot itself, or boots without adding
// any.
class SponsorRestoreTest : public testing::Test {
  protected:
    // Saves the user with `savedName` as its sponsor's name and loads that back.
    void RoundTrip(const std::string& savedName) {
        Save save;
        world.managers.overseers->Serialize(save);
        // Every overseer's entry gets the name, not just the user's, so the helper suits names
        // that are expected to match no sponsor.
        for (auto& entry : *save.overseerList)
            entry.overseerSponsorName = savedName;
        world.managers.overseers->Deserialize(save);
    }
    test_support::TempFolder folder;
    RosterWorld world{folder.Path()};
};

TEST_F(SponsorRestoreTest, ASavedSponsorIsSignedAgainAndSavesByItsName) {
    Sponsor* willow = world.AddSponsor("Willow Works");
    world.AddSponsor("Stump & Co");
    world.Boot();
    Overseer* user = world.User();
    // Sets only the overseer's side of the link. The sponsor's pointer back to its overseer is
    // left for Deserialize to fill, which the last expectation checks.
    user->sponsor = willow;
    Save save;
    world.managers.overseers->Serialize(save);
    // Relies on the user's entry being the first one serialized.
    EXPECT_EQ(save.overseerList->front().overseerSponsorName, "Willow Works");
    user->sponsor = nullptr;
    world.managers.overseers->Deserialize(save);
    EXPECT_EQ(user->sponsor, willow);
    EXPECT_EQ(willow->overseerToBeSponsored, user);
}

TEST_F(SponsorRestoreTest, ANameThatMatchesNoSponsorLeavesTheOverseerWithoutOne) {
    Sponsor* willow = world.AddSponsor("Willow Works");
    world.Boot();
    Overseer* user = world.User();
    // The second name differs from the real one only in case, so matching has to be exact. The
    // empty name stands for an overseer saved without a sponsor.
    for (const char* name : {"Gone Ltd", "willow works", ""}) {
        // Signed again for each name; otherwise the second and third passes would start from the
        // nullptr left by the first.
        user->sponsor = willow;
        RoundTrip(name);
        EXPECT_EQ(user->sponsor, nullptr) << '"' << name << '"';
    }
    EXPECT_EQ(willow->overseerToBeSponsored, nullptr);
}

// The name would match if the sponsor had been added before Boot, as in the tests above. Here
// there is nothing to look it up in, and loading has to end with no sponsor.
TEST_F(SponsorRestoreTest, WithoutASponsorManagerNoSponsorIsRestored) {
    world.Boot();
    RoundTrip("Willow Works");
    EXPECT_EQ(world.User()->sponsor, nullptr);
}

TEST_F(SaveMappingTest, ASavedUserOverseerBecomesTheUsersClub) {
    Overseer* rival = world.FindOverseer("RivalOverseer");
    Save save;
    world.managers.overseers->Serialize(save);
    for (auto& entry : *save.overseerList) {
        // Swaps the roles: the rival's entry gets 0 and all others 1, so one entry alone claims to
        // be the user's.
        entry.overseerControlMode = entry.overseerIdentifier == "RivalOverseer" ? 0 : 1;
    }
    world.managers.overseers->Deserialize(save);
    EXPECT_EQ(world.User(), rival);
}

TEST_F(SaveMappingTest, TeamsSaveFollowersAndChannelsAndRestoreTheMultiplier) {
    Team* pakistan = world.TeamOf(Nationality::Pakistan);
    Save save;
    world.managers.teams->Serialize(save);
    ASSERT_EQ(save.teamList->size(), 8u);
    for (auto& entry : *save.teamList) {
        EXPECT_EQ(entry.teamChecklistState.size(), 5u);
        if (entry.teamNationality != "Pakistan")
            continue;
        // Channels are matched by position: the two true values land on PrintMedia and TVAds,
        // while Celebs lies past the end of the list and so counts as not bought.
        entry.teamChecklistState = {false, true, true};  // a short list: the rest unbought
        // With magnitude 2 this is 7.25 * 1000 * 1000 = 7250000. A float holds 7.25 exactly, so no
        // rounding enters the check.
        entry.teamFollowerCountShortNumber = 7.25f;
        entry.teamFollowerCountMagnitude = 2;
    }
    world.managers.teams->Deserialize(save);
    EXPECT_EQ(pakistan->teamFanFollowers.InternalNumber(), 7250000);
    EXPECT_TRUE(pakistan->teamAdvertisingChecklist[Advertise::PrintMedia]);
    EXPECT_TRUE(pakistan->teamAdvertisingChecklist[Advertise::TVAds]);
    EXPECT_FALSE(pakistan->teamAdvertisingChecklist[Advertise::Celebs]);
    // The record has no field for the multiplier, so it has to be rebuilt from the restored
    // channels: 1 to start with, plus 5 and 10 for the two bought ones, makes 16.
    EXPECT_EQ(pakistan->AdvertisePercentage(), 1 + 5 + 10);
}

struct AmountCase {
    float shortNumber;
    int32_t magnitude;
    // Decimal text, from which mpz_class can be built whatever the size of the number.
    const char* restored;
};

class SavedAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(SavedAmountTest, RestoresTheFloatTimesItsPowerOfAThousand) {
    BrevaneUtils::Boilerplates::Money amount;
    SavedAmount::Restore(amount, GetParam().shortNumber, GetParam().magnitude, "test");
    EXPECT_EQ(amount.InternalNumber(), mpz_class(GetParam().restored));
}

// The first row is 51 * 1000 = 51000. Negative or infinite floats and magnitudes outside the range
// restore 0; 101 is one past the top magnitude of 100.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SavedAmountTest,
    testing::Values(
        AmountCase{51, 1, "51000"},
        // 123.456789 needs more than 24 bits: the float is 123.456787109375.
        AmountCase{123.456789f, 2, "123456787"},
        // 1.234 is 1.2339999675750732 as a float: 1233999.97 is nearest 1234000, not 1233999.
        AmountCase{1.234f, 2, "1234000"}, AmountCase{-5, 1, "0"},
        AmountCase{std::numeric_limits<float>::infinity(), 1, "0"}, AmountCase{5, -1, "0"},
        AmountCase{5, 101, "0"}),
    [](const auto& info) {
        return test_support::RowName(info.param.shortNumber, "E", info.param.magnitude);
    });

// Exact for any exponent, unlike a double, which ends near 1.8e308 and could not hold the 10^400
// and 10^700 used below.
mpz_class Pow10(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// The largest amount the pair holds: the largest float at the top magnitude.
mpz_class LargestStored() {
    // The largest float is a whole number, so turning it into an integer loses nothing. 10^300 is
    // 1000^100, the factor for magnitude 100.
    return mpz_class(static_cast<double>(std::numeric_limits<float>::max())) * Pow10(300);
}

// Carries its own name because the values, up to 701 digits long, would make poor test names.
struct StoredCase {
    const char* name;
    mpz_class value;
    mpz_class restored;
};

class StoredAmountTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredAmountTest, ComesBackAsNearAsThePairAllows) {
    BrevaneUtils::Boilerplates::Money amount;
    amount.AddToEconomy(GetParam().value);
    float shortNumber = 0;
    int32_t magnitude = 0;
    // At magnitude 100 the value 10^400 leaves a mantissa of 10^100, too big for a float (about
    // 3.4e38). 10^700 leaves 10^400, too big even for a double. Both must be cut to the largest
    // float, not turn into infinity, which Restore would read as 0.
    SavedAmount::Store(amount, shortNumber, magnitude);
    BrevaneUtils::Boilerplates::Money back;
    SavedAmount::Restore(back, shortNumber, magnitude, "test");
    EXPECT_EQ(back.InternalNumber(), GetParam().restored);
}

// Past the largest float a mantissa no longer fits the pair: it keeps the most it can, never 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, StoredAmountTest,
    testing::Values(StoredCase{"Small", 1234, 1234},
                    StoredCase{"MantissaPastAFloat", Pow10(400), LargestStored()},
                    StoredCase{"MantissaPastADouble", Pow10(700), LargestStored()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
