// The sponsor registry: gathering, ordering by the authored payment, lookup by name and deals.
#include "engine/core/Engine.h"
#include "game/roster/Overseer.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks how a SponsorManager gathers, orders, looks up and signs sponsors that the tests build by
// hand. Gather wakes each sponsor, which enters it in the static AddToRegistry, and then starts a
// manager that takes the entries over. ExecuteActionOnEntireRegistry, called directly or through
// ScriptInit, sorts them and builds their amounts, so tests of order or money must run it after
// Gather. The sponsors vector owns the objects and keeps them in waking order, whatever order the
// manager's registry has.
struct Authored {
    std::string name;
    // The amount is shortNumber times 1000 to the power of magnitude: 2.5 with magnitude 4 gives
    // 2500000000000.
    double shortNumber;
    int magnitude;
};

class SponsorManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The registry is static and outlives a test, so a sponsor left in it would be gathered by
        // the next test's manager.
        SponsorManager::AddToRegistry.Clear();
    }
    void TearDown() override {
        sponsors.clear();
        SponsorManager::AddToRegistry.Clear();
        engine::Engine::Reset();
    }

    // Sponsors woken in the given order, gathered by a started manager.
    SponsorManager* Gather(const std::vector<Authored>& authored) {
        for (const Authored& a : authored) {
            // Held by unique_ptr so that a growing vector moves only the pointers. The sponsors
            // themselves stay where they are, and the addresses entered in the registry remain
            // good.
            auto& sponsor = sponsors.emplace_back(std::make_unique<Sponsor>());
            sponsor->sponsorName = a.name;
            sponsor->sponsorMoney.shortNumber = a.shortNumber;
            sponsor->sponsorMoney.magnitude = a.magnitude;
            // No dispatcher runs in these tests, so the waking call is made by hand. It has to
            // come before the manager's Start, which gathers only what is registered by then.
            sponsor->AwakeCallback();
        }
        auto* manager =
            engine::GameObject::Create("SponsorManager")->AddComponent<SponsorManager>();
        manager->Start();
        return manager;
    }

    static std::vector<std::string> Names(const SponsorManager& manager) {
        std::vector<std::string> names;
        for (const Sponsor* sponsor : manager.registry)
            names.push_back(sponsor->sponsorName);
        return names;
    }

    std::vector<std::unique_ptr<Sponsor>> sponsors;
};

struct OrderCase {
    const char* label;
    std::vector<Authored> authored;
    std::vector<std::string> expected;
};

class SponsorOrderTest : public SponsorManagerTest,
                         public testing::WithParamInterface<OrderCase> {};

TEST_P(SponsorOrderTest, RegistryRunsFromTheSmallestAuthoredPayment) {
    SponsorManager* manager = Gather(GetParam().authored);
    manager->ExecuteActionOnEntireRegistry();
    EXPECT_EQ(Names(*manager), GetParam().expected);
}

// Magnitude is compared first, and the short number only between equal magnitudes: 900 with
// magnitude 1 comes before 1 with magnitude 2, and 1.5 before 2 when both have magnitude 1. Equal
// pairs stay in the order they were gathered, so the sort must be stable, and an empty registry
// must be accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SponsorOrderTest,
    testing::Values(OrderCase{"SameMagnitudeByMantissa",
                              {{"Two", 2, 1}, {"OneAndAHalf", 1.5, 1}},
                              {"OneAndAHalf", "Two"}},
                    OrderCase{"ThousandsBeforeMillions",
                              {{"Million", 1, 2}, {"NineHundredThousand", 900, 1}},
                              {"NineHundredThousand", "Million"}},
                    // Authored pairs are not normalised: half a million sorts after 900 thousand by
                    // its magnitude, though it pays less.
                    OrderCase{"UnnormalisedPairByMagnitude",
                              {{"HalfMillion", 0.5, 2}, {"NineHundredThousand", 900, 1}},
                              {"NineHundredThousand", "HalfMillion"}},
                    OrderCase{"UnnormalisedThousandsBeforeAMillion",
                              {{"Million", 1, 2}, {"TwoThousandThousands", 2000, 1}},
                              {"TwoThousandThousands", "Million"}},
                    OrderCase{"EqualPairsKeepTheirOrder",
                              {{"First", 5, 1}, {"Cheap", 1, 0}, {"Second", 5, 1}, {"Third", 5, 1}},
                              {"Cheap", "First", "Second", "Third"}},
                    OrderCase{"Empty", {}, {}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.label; });

TEST_F(SponsorManagerTest, PreparationBuildsTheAmountsAndClearsTheOverseer) {
    SponsorManager* manager = Gather({{"Bank", 2.5, 4}});
    Sponsor& sponsor = *sponsors[0];
    // Setting the pair after Gather is early enough, because the amount is built only during
    // preparation: 51 x 1000 = 51000.
    sponsor.sponsorFollowerUnlock.shortNumber = 51;
    sponsor.sponsorFollowerUnlock.magnitude = 1;
    Overseer stale;
    // Stands for a link left from an earlier run, which preparation has to clear; without it the
    // null check at the end would pass on an untouched sponsor.
    sponsor.overseerToBeSponsored = &stale;
    manager->ExecuteActionOnEntireRegistry();
    EXPECT_EQ(sponsor.sponsorMoney.InternalNumber(), mpz_class("2500000000000"));
    EXPECT_EQ(sponsor.sponsorFollowerUnlock.InternalNumber(), 51000);
    EXPECT_EQ(sponsor.overseerToBeSponsored, nullptr);
}

TEST_F(SponsorManagerTest, ASponsorDisabledBeforeTheManagerStartsIsNotGathered) {
    // This reference points into the vector, and Gather adds to that vector and may reallocate it,
    // so it must not be used after the Gather call below.
    auto& early = sponsors.emplace_back(std::make_unique<Sponsor>());
    early->sponsorName = "Gone";
    early->AwakeCallback();
    early->OnDisableCallback();
    SponsorManager* manager = Gather({{"Kept", 1, 1}});
    EXPECT_EQ(Names(*manager), std::vector<std::string>{"Kept"});
    EXPECT_EQ(manager->registryCount, 1);
}

TEST_F(SponsorManagerTest, ScriptInitPreparesAndEndsAfterOneFrame) {
    SponsorManager* manager = Gather({{"Later", 3, 1}, {"Sooner", 1, 1}});
    bool ended = false;
    // The manager and the flag are parameters, not captures, because a coroutine keeps its
    // parameters in its own frame. The flag is still a reference, so ended must outlive the
    // coroutine.
    auto run = [](SponsorManager* m, bool& done) -> engine::Routine {
        co_await m->ScriptInit();
        done = true;
    };
    manager->StartCoroutine(run(manager, ended));
    // The registry is already sorted before any frame has run: the coroutine works up to its first
    // wait as soon as it is started, and only its end needs the frame.
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"Sooner", "Later"}));
    EXPECT_FALSE(ended);
    engine::Engine::Frame(1.0 / 60);
    EXPECT_TRUE(ended);
}

TEST_F(SponsorManagerTest, LookupByNameIsExactAndCaseSensitive) {
    SponsorManager* manager = Gather({{"Harbour Lane Bank", 1, 1}, {"Voltline", 2, 1}});
    // The lookup works without preparation, as Gather has already filled the registry. Index 1 is
    // the waking order of the owning vector.
    EXPECT_EQ(manager->GetSponsorFromName("Voltline"), sponsors[1].get());
    EXPECT_EQ(manager->GetSponsorFromName("voltline"), nullptr);
    EXPECT_EQ(manager->GetSponsorFromName("Harbour Lane"), nullptr);
    EXPECT_EQ(manager->GetSponsorFromName(""), nullptr);
}

struct DealCase {
    const char* label;
    unsigned fans;
    bool signs;
};

class SponsorDealTest : public SponsorManagerTest, public testing::WithParamInterface<DealCase> {};

TEST_P(SponsorDealTest, TheClubNeedsAtLeastTheSponsorsFans) {
    SponsorManager* manager = Gather({{"Bank", 4, 1}});
    Sponsor& sponsor = *sponsors[0];
    sponsor.sponsorFollowerUnlock.shortNumber = 51;
    sponsor.sponsorFollowerUnlock.magnitude = 1;
    manager->ExecuteActionOnEntireRegistry();
    Overseer club;
    club.money.AddToEconomy(100u);
    club.fanFollowers.AddToEconomy(GetParam().fans);
    EXPECT_EQ(manager->DoDealWithOverseer(&sponsor, &club), GetParam().signs);
    // The payment is 4 x 1000, so a signed club goes from 100 to 4100. Signing also links both
    // sides to each other, and a refusal must leave both links null.
    EXPECT_EQ(club.money.InternalNumber(), GetParam().signs ? 4100 : 100);
    EXPECT_EQ(club.sponsor, GetParam().signs ? &sponsor : nullptr);
    EXPECT_EQ(sponsor.overseerToBeSponsored, GetParam().signs ? &club : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fans, SponsorDealTest,
                         testing::Values(DealCase{"OneShort", 50999, false},
                                         DealCase{"Exactly", 51000, true},
                                         DealCase{"More", 51001, true}),
                         [](const testing::TestParamInfo<DealCase>& info) {
                             return info.param.label;
                         });

TEST_F(SponsorManagerTest, ADealWithNothingChangesNothing) {
    SponsorManager* manager = Gather({{"Bank", 4, 1}});
    manager->ExecuteActionOnEntireRegistry();
    Overseer club;
    // Each null argument is paired with a valid partner, so a deal that linked one side before
    // refusing would show in the last two checks.
    EXPECT_FALSE(manager->DoDealWithOverseer(nullptr, &club));
    EXPECT_FALSE(manager->DoDealWithOverseer(sponsors[0].get(), nullptr));
    EXPECT_EQ(sponsors[0]->overseerToBeSponsored, nullptr);
    EXPECT_EQ(club.sponsor, nullptr);
}

}  // namespace
