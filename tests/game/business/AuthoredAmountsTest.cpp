// Every amount the data authors is within reach of a club that could exist: nothing costs more,
// and no sponsor asks for more fans, than twenty seasons of prizes bring a club that wins every
// match at the highest target, and nothing is free because its amount truncated to nothing.
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/business/BusinessObject.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/business/MerchandiseDataLoader.h"
#include "game/business/SponsorDataLoader.h"
#include "game/framework/GameAssets.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/Player.h"
#include "game/roster/RosterDataLoader.h"
#include "game/roster/Sponsor.h"
#include "game/season/MatchPrize.h"
#include "game/season/MatchProgressionRelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

// Loads the authored rosters, sponsors and merchandise and holds each price up against two upper
// bounds. The fixture's SetUp does the adding up: richest gathers match prizes and sponsor
// payments, and mostFans gathers the fans from matches, players and overseers. The test then walks
// the same loaded data and hands each amount to ExpectReachable with the bound that suits it.
// Amounts are authored on a human scale, so each one is converted, by its own call or by its
// object's initialisation, before its internal number is read.
constexpr int SEASONS = 20;
constexpr int MATCHES = 7;

class AuthoredAmountsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Engine objects and registered assets are global state, so both are emptied before
        // loading and again in TearDown; otherwise what one test loaded would still be there for
        // the next.
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        ASSERT_TRUE(RosterDataLoader::Load(GameAssets::Folder(), roster, error)) << error;
        ASSERT_TRUE(SponsorDataLoader::Load(GameAssets::Folder(), sponsors, error)) << error;
        ASSERT_TRUE(MerchandiseDataLoader::Load(GameAssets::Folder(), merchandise, error)) << error;
        // Seasons and matches both count from 1, and the season number is passed on with each
        // prize. The loop adds 20 x 7 = 140 wins at MAX_TARGET.
        for (int season = 1; season <= SEASONS; ++season) {
            for (int match = 1; match <= MATCHES; ++match) {
                Money prize;
                Followers followers;
                MatchPrize::OfMatch(MatchProgressionRelay::MAX_TARGET, match, season, true, prize,
                                    followers);
                richest += prize.InternalNumber();
                mostFans += followers.InternalNumber();
            }
        }
        for (Player* player : roster.players) {
            // Must run before the fans are added here and before the test reads playerMoney from
            // the same player.
            player->InitialiseForBoot();
            mostFans += player->playerFanFollowers.InternalNumber();
        }
        for (Overseer* overseer : roster.overseers) {
            // Conversion comes before the read, because the sum needs the internal number and not
            // the authored short form.
            overseer->fanFollowers.ConvertFromHumanScale();
            mostFans += overseer->fanFollowers.InternalNumber();
        }
        for (Sponsor* sponsor : sponsors.sponsors) {
            sponsor->sponsorMoney.ConvertFromHumanScale();
            // The unlock threshold is not added to either bound. It is converted here so that the
            // test can later compare it with mostFans.
            sponsor->sponsorFollowerUnlock.ConvertFromHumanScale();
            richest += sponsor->sponsorMoney.InternalNumber();
        }
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
    }

    // The lower check is strict and the upper one inclusive: 0 fails, while an amount equal to the
    // bound passes. Both are EXPECT checks, so one run lists every offending amount instead of
    // stopping at the first.
    void ExpectReachable(const std::string& what, const mpz_class& amount, const mpz_class& bound) {
        EXPECT_GT(amount, 0) << what << " is free";
        EXPECT_LE(amount, bound) << what << " costs " << amount.get_str()
                                 << ", beyond every club of " << SEASONS << " seasons ("
                                 << bound.get_str() << ")";
    }

    RosterData roster;
    SponsorData sponsors;
    MerchandiseData merchandise;
    std::string error;
    // The sums are mpz_class, which has no fixed width, so adding up large prizes cannot overflow.
    mpz_class richest = 0;
    mpz_class mostFans = 0;
};

// Gets a launch cost by letting a real BusinessObject work it out. The card is inactive while its
// level and default cost are filled in, and switching it on afterwards makes the component start
// with those values. Adding the component to an active card would start it with the fields still
// unset. The card is left in the engine until TearDown resets it.
mpz_class BusinessPrice(const BusinessDef& def) {
    engine::GameObject* card = engine::GameObject::Create("Business");
    card->SetActive(false);
    auto* business = card->AddComponent<BusinessObject>();
    business->BusinessLevel = def.BusinessLevel;
    business->DefaultBusinessLaunchCost = def.DefaultBusinessLaunchCost;
    card->SetActive(true);
    return business->BusinessLaunchCost.InternalNumber();
}

TEST_F(AuthoredAmountsTest, EveryPriceAndEveryFanThresholdIsWithinReach) {
    for (const Player* player : roster.players) {
        ExpectReachable("player " + player->playerName, player->playerMoney.InternalNumber(),
                        richest);
    }
    for (const Sponsor* sponsor : sponsors.sponsors) {
        ExpectReachable("the fans sponsor " + sponsor->sponsorName + " asks for",
                        sponsor->sponsorFollowerUnlock.InternalNumber(), mostFans);
        ExpectReachable("sponsor " + sponsor->sponsorName + "'s payment",
                        sponsor->sponsorMoney.InternalNumber(), richest);
    }
    // A fatal check, because the loop below dereferences the pointer.
    ASSERT_NE(sponsors.businesses, nullptr);
    for (const BusinessDef& def : sponsors.businesses->businesses)
        ExpectReachable("business " + def.BusinessName, BusinessPrice(def), richest);
    ASSERT_NE(merchandise.manager, nullptr);
    // Categories are numbered from 1, so the upper limit is included.
    for (int category = 1; category <= MerchandiseManager::CATEGORY_COUNT; ++category) {
        for (Merchandise* product : merchandise.manager->CategoryList(category)) {
            // Init has to come before the two reads, as the costs are still in their authored form
            // until then.
            product->Init();
            ExpectReachable("product " + product->merchName,
                            product->merchLaunchCost.InternalNumber(), richest);
            ExpectReachable("the unit price of " + product->merchName,
                            product->merchUnitCost.InternalNumber(), richest);
        }
    }
}

}  // namespace
