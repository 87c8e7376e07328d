// The shipped sponsors and businesses, the checks on broken data files, and the first-run
// balance: the cheapest sponsor's money completes any nation's XI and buys the first business.
#include "tests/support/TempFolder.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/business/BusinessObject.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/business/SponsorDataLoader.h"
#include "game/business/SponsorSceneSetup.h"
#include "game/framework/GameAssets.h"
#include "game/framework/MonoScriptableObjectDispatcher.h"
#include "game/framework/MonoScriptableObjectRegistry.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/Player.h"
#include "game/roster/RosterDataLoader.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"
#include "game/roster/Team.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectDispatcher;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;
using testing::HasSubstr;

// Fixture for tests that share process-wide state: the engine, the asset database, the static
// registration list of SponsorManager and the preferences. SetUp empties the first three and opens
// the preferences in a temporary folder, so a test sees just what it loads itself. The raw
// pointers in data are filled by a successful SponsorDataLoader::Load, which must come before
// PreparedSponsors.
class SponsorDataTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        SponsorManager::AddToRegistry.Clear();
        engine::PlayerPrefs::Open(prefs.Path());
    }
    void TearDown() override {
        // The registration list is static and outlives the fixture, so sponsors left in it would
        // turn up in the next test's manager.
        SponsorManager::AddToRegistry.Clear();
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
    }

    // The shipped sponsors, prepared and ordered as the boot does.
    SponsorManager* PreparedSponsors() {
        auto* manager =
            engine::GameObject::Create("SponsorManager")->AddComponent<SponsorManager>();
        // The order of calls matters: the sponsors run AwakeCallback before the manager starts,
        // and the whole-registry action follows Start. Callers may then take the first entry of
        // the manager's registry as the cheapest sponsor.
        for (Sponsor* sponsor : data.sponsors)
            sponsor->AwakeCallback();
        manager->Start();
        manager->ExecuteActionOnEntireRegistry();
        return manager;
    }

    test_support::TempFolder prefs;
    SponsorData data;
    std::string error;
};

TEST_F(SponsorDataTest, ShippedSponsorsSpanAFirstRunToLateSeasons) {
    ASSERT_TRUE(SponsorDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    ASSERT_GE(data.sponsors.size(), 8u);
    // A set drops repeated emblems, so its size counts the different logos. With exactly eight
    // sponsors each needs its own; with ten, two could share and the check would still pass.
    std::set<LogoEmblem> emblems;
    for (const Sponsor* sponsor : data.sponsors)
        emblems.insert(sponsor->sponsorSprite.emblem);
    EXPECT_GE(emblems.size(), 8u) << "each sponsor deserves a logo of its own";
    SponsorManager* manager = PreparedSponsors();
    const Sponsor* previous = nullptr;
    for (Sponsor* sponsor : manager->registry) {
        // The first sponsor has nothing before it to compare with. After that payments must rise
        // strictly, while two neighbours may ask for the same number of fans.
        if (previous) {
            // The order the screen shows is the order of the payments and of the fans needed.
            EXPECT_GT(sponsor->sponsorMoney.InternalNumber(),
                      previous->sponsorMoney.InternalNumber())
                << sponsor->sponsorName;
            EXPECT_GE(sponsor->sponsorFollowerUnlock.InternalNumber(),
                      previous->sponsorFollowerUnlock.InternalNumber())
                << sponsor->sponsorName;
        }
        // When the loop ends this holds the last sponsor in the order, the best paid one, which
        // the final check uses.
        previous = sponsor;
    }
    const Sponsor* cheapest = *manager->registry.begin();
    // These two limits fix the ends of the range: the first sponsor must be within reach of a
    // small club, and the last must still be a goal at a trillion fans. The large limit is built
    // from a string, so it is exact whatever the width of an integer literal.
    EXPECT_LE(cheapest->sponsorFollowerUnlock.InternalNumber(), 51000);
    EXPECT_GE(previous->sponsorFollowerUnlock.InternalNumber(), mpz_class("1000000000000"));
}

TEST_F(SponsorDataTest, ShippedBusinessesLoadWithDistinctLevels) {
    ASSERT_TRUE(SponsorDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    ASSERT_NE(data.businesses, nullptr);
    // The catalogue returned in data must be the very object registered under ASSET_NAME, as the
    // comparison is between pointers and not contents.
    EXPECT_EQ(
        engine::AssetDatabase::Find<BusinessObjectCatalogue>(BusinessObjectCatalogue::ASSET_NAME),
        data.businesses);
    // Calling front() on an empty vector is undefined, so this has to stop the test before the
    // next line.
    ASSERT_FALSE(data.businesses->businesses.empty());
    EXPECT_EQ(data.businesses->businesses.front().BusinessLevel, 1);
}

TEST_F(SponsorDataTest, TheBootSceneGathersTheShippedSponsorsThroughTheDispatcher) {
    ASSERT_TRUE(SponsorDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    // The asset database takes ownership, so the raw pointer stays usable in the scene callback
    // and in the checks after it.
    auto* lifecycle = engine::AssetDatabase::Add(std::make_unique<MonoScriptableObjectRegistry>());
    SponsorManager* manager = nullptr;
    engine::Engine::Scenes().SetBuildList(
        {{"Boot", [&](engine::Scene&) {
              // This callback runs when the scene loads and not here. It writes manager through
              // the reference capture, which is why the pointer starts as null and is asserted
              // after the load.
              engine::GameObject* root = engine::GameObject::Create("Managers");
              root->AddComponent<MonoScriptableObjectDispatcher>()->registryReference = lifecycle;
              manager = SponsorSceneSetup::AddSponsorManager(root, data, *lifecycle);
          }}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Boot"));
    // One frame runs before the checks. Unlike PreparedSponsors, this test calls neither
    // AwakeCallback nor Start itself, so the sponsors have to reach the manager through the
    // scene's own components.
    engine::Engine::Frame(1.0 / 60);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->shouldPersist);
    EXPECT_EQ(lifecycle->registry.size(), data.sponsors.size());
    // The count is compared as an int because registryCount is signed while size() is not.
    EXPECT_EQ(manager->registryCount, static_cast<int>(data.sponsors.size()));
    EXPECT_EQ(SponsorManager::Instance(), manager);
}

// Prices the pool as the boot does and returns the user's overseer.
Overseer* BootRoster(const RosterData& roster) {
    for (Player* player : roster.players)
        player->InitialiseForBoot();
    Overseer* user = nullptr;
    for (Overseer* overseer : roster.overseers) {
        // Both amounts are converted in place, so the caller must run this before it reads the
        // user's money or fans through InternalNumber.
        overseer->money.ConvertFromHumanScale();
        overseer->fanFollowers.ConvertFromHumanScale();
        // If several overseers were player-controlled the last would win. If none is, the result
        // is null, which the caller has to check.
        if (overseer->controlMode == ControlMode::Player)
            user = overseer;
    }
    return user;
}

// Gets the price from a real BusinessObject instead of working it out from the data, so the test
// follows the game's own pricing. The catalogue must hold at least one business, since its front
// entry is read.
mpz_class FirstBusinessPrice(const BusinessObjectCatalogue& catalogue) {
    const BusinessDef& first = catalogue.businesses.front();
    engine::GameObject* card = engine::GameObject::Create("Business");
    // The card is switched off while the level and the default cost are filled in.
    // BusinessLaunchCost is never assigned here: it is read once the card is active, so activating
    // before the fields are set would price an unfilled business.
    card->SetActive(false);
    auto* business = card->AddComponent<BusinessObject>();
    business->BusinessLevel = first.BusinessLevel;
    business->DefaultBusinessLaunchCost = first.DefaultBusinessLaunchCost;
    card->SetActive(true);
    return business->BusinessLaunchCost.InternalNumber();
}

// Plays the opening purchases for each nation in turn: sign the cheapest sponsor, fill the empty
// places with the cheapest unselected players, then pay for the first business. A change to player
// prices, starting money, sponsor payments or business costs can break it, and the message names
// the nation and the money left.
TEST_F(SponsorDataTest, TheCheapestSponsorCompletesEveryXIAndBuysTheFirstBusiness) {
    RosterData roster;
    ASSERT_TRUE(RosterDataLoader::Load(GameAssets::Folder(), roster, error)) << error;
    ASSERT_TRUE(SponsorDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    const Overseer* user = BootRoster(roster);
    ASSERT_NE(user, nullptr);
    const Sponsor* cheapest = *PreparedSponsors()->registry.begin();
    // The call is made on the fans the sponsor asks for, with the club's fans as the argument, and
    // a false result is reported as a club that cannot sign. Keep that order when editing.
    ASSERT_TRUE(cheapest->sponsorFollowerUnlock.IsValueGreaterThanEqualTo(
        user->fanFollowers.InternalNumber()))
        << "a new club cannot sign the cheapest sponsor";
    const mpz_class business = FirstBusinessPrice(*data.businesses);
    for (const Team* team : roster.teams) {
        std::vector<const Player*> available;
        int selected = 0;
        for (const Player* player : roster.players) {
            if (player->playerNationality != team->teamNationality)
                continue;
            // A bool adds as 0 or 1, so this counts the players of the nation who already have a
            // place.
            selected += player->isSelected;
            if (!player->isSelected)
                available.push_back(player);
        }
        // Sorting by price, lowest first, makes the loop below buy the cheapest possible
        // completion of the side.
        std::sort(available.begin(), available.end(), [](const Player* a, const Player* b) {
            return a->playerMoney.InternalNumber() < b->playerMoney.InternalNumber();
        });
        const std::string nation = NationalityHelper::NationalityToString(team->teamNationality);
        // With a limit of 11 and 8 already selected, 3 are missing. More selected players than the
        // limit would make the difference negative and the cast huge, and the next assertion would
        // then fail.
        const size_t missing = static_cast<size_t>(Team::PLAYING_XI_LIMIT - selected);
        // This also guards the indexing below, which reads the first missing entries of available.
        ASSERT_GE(available.size(), missing) << nation;
        // Each nation starts again from the full purse, with the sponsor's payment counted once.
        mpz_class money = user->money.InternalNumber() + cheapest->sponsorMoney.InternalNumber();
        for (size_t i = 0; i < missing; ++i) {
            // The auction offers a player only for strictly more money than the price.
            ASSERT_GT(money, available[i]->playerMoney.InternalNumber())
                << nation << ": " << money.get_str() << " left for " << available[i]->playerName
                << " at " << available[i]->playerMoney.InternalNumber().get_str();
            // The purse shrinks with each purchase, so later players are tested against what is
            // left. From 1000, prices of 300 and 400 pass as 1000 > 300 and 700 > 400, leaving 300
            // for the business.
            money -= available[i]->playerMoney.InternalNumber();
        }
        // Unlike the auction check, an exact match is enough here.
        EXPECT_GE(money, business)
            << nation << ": " << money.get_str() << " left after the XI, the first business costs "
            << business.get_str();
    }
}

// The texts of the two data files and a fragment the error must contain. The struct owns none of
// its strings, so whatever they point to has to outlive the tests.
struct BrokenCase {
    const char* label;
    const char* sponsors;
    const char* businesses;
    const char* mentions;
};

constexpr const char* GOOD_LOGO =
    R"("sponsorSprite": {"emblem": "Star", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"})";
// A valid catalogue for the cases that break the sponsors, so that the refusal can only come from
// the sponsors file.
constexpr const char* GOOD_BUSINESSES =
    R"({"businesses": [{"BusinessName": "Shop", "BusinessLevel": 1,
        "DefaultBusinessLaunchCost": {"shortNumber": 5, "magnitude": 0},
        "BusinessImage": {"emblem": "Pillars", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"}}]})";

// Only adds the outer object and array; callers that pass several entries put the commas between
// them.
std::string Sponsors(const std::string& entries) {
    return R"({"sponsors": [)" + entries + "]}";
}

// The extra text takes the place of the logo and is not added to it, so a case can supply a bad
// logo or none at all. The name is pasted in without escaping.
std::string SponsorEntry(const std::string& name, const std::string& extra = GOOD_LOGO) {
    return R"({"sponsorName": ")" + name +
           R"(", "sponsorMoney": {"shortNumber": 1, "magnitude": 1},
              "sponsorFollowerUnlock": {"shortNumber": 5, "magnitude": 1}, )" +
           extra + "}";
}

class BrokenDataTest : public SponsorDataTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDataTest, IsRefusedNamingTheFileAndFieldAndAddsNothing) {
    test_support::TempFolder folder;
    std::filesystem::create_directories(folder.File("data"));
    folder.WriteFile(SponsorDataLoader::SPONSORS_FILE, GetParam().sponsors);
    folder.WriteFile(SponsorDataLoader::BUSINESSES_FILE, GetParam().businesses);
    EXPECT_FALSE(SponsorDataLoader::Load(folder.Path(), data, error));
    EXPECT_THAT(error, HasSubstr(GetParam().mentions));
    // SetUp emptied the database, so zero means the failed load left nothing behind, including in
    // the cases where the sponsors are valid and only the businesses are broken.
    EXPECT_EQ(engine::AssetDatabase::Count(), 0u);
    EXPECT_TRUE(data.sponsors.empty());
}

// These strings must stay at namespace scope, because the cases below keep pointers from c_str()
// into them.
const std::string GOOD_SPONSORS = Sponsors(SponsorEntry("Bank"));
const std::string TWO_BANKS = Sponsors(SponsorEntry("Bank") + "," + SponsorEntry("Bank"));
const std::string BAD_COLOUR = Sponsors(SponsorEntry(
    "Bank",
    R"("sponsorSprite": {"emblem": "Star", "base": "blue", "mark": "#FFFFFF", "accent": "#FFCB3D"})"));
const std::string BAD_EMBLEM = Sponsors(SponsorEntry(
    "Bank",
    R"("sponsorSprite": {"emblem": "Anchor", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"})"));
// This entry has an unknown field and no logo either; the case expects the error to name the
// unknown field.
const std::string NO_LOGO = Sponsors(SponsorEntry("Bank", R"("extra": 1)"));
// Written out in full because SponsorEntry always uses a payment of 1.
const std::string NEGATIVE_MONEY = Sponsors(R"({"sponsorName": "Bank",
    "sponsorMoney": {"shortNumber": -1, "magnitude": 1},
    "sponsorFollowerUnlock": {"shortNumber": 5, "magnitude": 1}, )" +
                                            std::string(GOOD_LOGO) + "}");
// The two businesses differ in name and emblem and share only the level, so nothing but the level
// can be the duplicate.
const std::string TWO_LEVEL_ONES = R"({"businesses": [
    {"BusinessName": "Shop", "BusinessLevel": 1, "DefaultBusinessLaunchCost": {"shortNumber": 5, "magnitude": 0},
     "BusinessImage": {"emblem": "Pillars", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"}},
    {"BusinessName": "Cafe", "BusinessLevel": 1, "DefaultBusinessLaunchCost": {"shortNumber": 5, "magnitude": 0},
     "BusinessImage": {"emblem": "Crown", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"}}]})";
const std::string LEVEL_ZERO = R"({"businesses": [
    {"BusinessName": "Shop", "BusinessLevel": 0, "DefaultBusinessLaunchCost": {"shortNumber": 5, "magnitude": 0},
     "BusinessImage": {"emblem": "Pillars", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"}}]})";
// The error expected for this price names BusinessLevel, although the magnitude of 99 stands in
// the launch cost.
const std::string PAST_THE_TOP = R"({"businesses": [
    {"BusinessName": "Shop", "BusinessLevel": 2, "DefaultBusinessLaunchCost": {"shortNumber": 5, "magnitude": 99},
     "BusinessImage": {"emblem": "Pillars", "base": "#112233", "mark": "#FFFFFF", "accent": "#FFCB3D"}}]})";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDataTest,
    testing::Values(
        BrokenCase{"NoSponsors", R"({"sponsors": []})", GOOD_BUSINESSES, "no sponsors"},
        BrokenCase{"DuplicateName", TWO_BANKS.c_str(), GOOD_BUSINESSES, "sponsorName"},
        BrokenCase{"ColourNotHex", BAD_COLOUR.c_str(), GOOD_BUSINESSES, "base"},
        BrokenCase{"UnknownEmblem", BAD_EMBLEM.c_str(), GOOD_BUSINESSES, "emblem"},
        BrokenCase{"UnknownField", NO_LOGO.c_str(), GOOD_BUSINESSES, "extra"},
        BrokenCase{"NegativeMoney", NEGATIVE_MONEY.c_str(), GOOD_BUSINESSES, "shortNumber"},
        BrokenCase{"NotJson", "{", GOOD_BUSINESSES, "sponsors.json"},
        BrokenCase{"TwoBusinessesOfOneLevel", GOOD_SPONSORS.c_str(), TWO_LEVEL_ONES.c_str(),
                   "BusinessLevel"},
        BrokenCase{"LevelZero", GOOD_SPONSORS.c_str(), LEVEL_ZERO.c_str(), "BusinessLevel"},
        BrokenCase{"PriceBeyondTheLastPlaceValue", GOOD_SPONSORS.c_str(), PAST_THE_TOP.c_str(),
                   "BusinessLevel"},
        BrokenCase{"EmptyBusinessesFile", GOOD_SPONSORS.c_str(), "", "businesses.json"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.label; });

}  // namespace
