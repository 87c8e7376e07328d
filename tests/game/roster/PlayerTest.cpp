// Star grades, confidence bands, prices and care costs of players.
#include "tests/support/RowName.h"

#include "game/roster/Player.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

// Multiplies in mpz_class because the prices outgrow a 32-bit unsigned long, although each factor
// fits one: 2000 * 100 * 3143787525 is 628757505000000. An empty list gives 1.
mpz_class Product(std::initializer_list<unsigned long> factors) {
    mpz_class product = 1;
    for (unsigned long f : factors)
        product *= f;
    return product;
}

struct GradeCase {
    float performance;
    int stars;
    int bandMinimum;
    int bandMaximum;
};

class PlayerGradeTest : public testing::TestWithParam<GradeCase> {};

// The base confidence is 20 per star and the band reaches 20 to either side of it: two stars give
// a base of 40 and a band of 20 to 60. One star is the exception, with a minimum of 1 instead of
// 0.
TEST_P(PlayerGradeTest, StarsAndConfidenceBandFollowTheRating) {
    const GradeCase& c = GetParam();
    Player player;
    player.playerPerformance = c.performance;
    EXPECT_EQ(player.PlayerPerformanceToStarConversion(), c.stars);
    EXPECT_EQ(player.PlayerPerformanceToBaseConfidenceConversion(), c.stars * 20.0f);
    EXPECT_EQ(player.GetMinimumValueOfConfidenceRange(), c.bandMinimum);
    EXPECT_EQ(player.GetMaximumValueOfConfidenceRange(), c.bandMaximum);
}

// Each grade spans 25 points and includes its upper end, so 25 is still one star, and any fraction
// above it, such as 25.5, is already two.
INSTANTIATE_TEST_SUITE_P(Ratings, PlayerGradeTest,
                         testing::Values(GradeCase{1, 1, 1, 40}, GradeCase{25, 1, 1, 40},
                                         GradeCase{25.5f, 2, 20, 60}, GradeCase{26, 2, 20, 60},
                                         GradeCase{50, 2, 20, 60}, GradeCase{51, 3, 40, 80},
                                         GradeCase{75, 3, 40, 80}, GradeCase{76, 4, 60, 100},
                                         GradeCase{100, 4, 60, 100}),
                         [](const auto& info) {
                             return test_support::RowName("Performance", info.param.performance);
                         });

struct PriceCase {
    float performance;
    mpz_class price;
    mpz_class followers;
};

class PlayerPriceTest : public testing::TestWithParam<PriceCase> {};

// The price is 2000 * whole rating * a factor for the grade. Followers are 20 * whole rating *
// stars * another factor for the grade. A rating of 26.9 therefore costs 2000 * 26 * 12525 =
// 651300000.
TEST_P(PlayerPriceTest, BootPricesFromTheTruncatedRating) {
    const PriceCase& c = GetParam();
    Player player;
    player.playerPerformance = c.performance;
    player.InitialiseForBoot();
    EXPECT_EQ(player.playerMoney.InternalNumber(), c.price);
    EXPECT_EQ(player.playerFanFollowers.InternalNumber(), c.followers);
}

INSTANTIATE_TEST_SUITE_P(
    Grades, PlayerPriceTest,
    testing::Values(PriceCase{1, Product({2000, 1, 25}), Product({20, 1, 1, 65})},
                    PriceCase{25, Product({2000, 25, 25}), Product({20, 25, 1, 65})},
                    // The rating is truncated for the price but not for the grade.
                    PriceCase{26.9f, Product({2000, 26, 12525}), Product({20, 26, 2, 15869})},
                    PriceCase{50, Product({2000, 50, 12525}), Product({20, 50, 2, 15869})},
                    PriceCase{51, Product({2000, 51, 6275025}), Product({20, 51, 3, 3874302})},
                    PriceCase{99, Product({2000, 99, 3143787525}), Product({20, 99, 4, 945874490})},
                    PriceCase{100, Product({2000, 100, 3143787525}),
                              Product({20, 100, 4, 945874490})}),
    [](const auto& info) { return test_support::RowName("Performance", info.param.performance); });

// Runs through the whole ratings to catch rounding that the few rows above could miss; a price
// that passed through floating point might be off in its last digits.
TEST(PlayerPriceRangeTest, EveryWholeRatingGetsItsExactPrice) {
    const unsigned long multipliers[] = {25, 12525, 6275025, 3143787525};
    for (int performance = 1; performance <= 100; ++performance) {
        Player player;
        player.playerPerformance = static_cast<float>(performance);
        player.InitialiseForBoot();
        // Integer division rounds the grade up: 25 gives 49 / 25 - 1 = 0, 26 gives 50 / 25 - 1 =
        // 1, and 100 gives 124 / 25 - 1 = 3, the last index.
        const unsigned long multiplier = multipliers[(performance + 24) / 25 - 1];
        EXPECT_EQ(player.playerMoney.InternalNumber(),
                  Product({2000, static_cast<unsigned long>(performance), multiplier}))
            << "rating " << performance;
    }
}

// A rating of 60 is three stars, so the base is 60. The preset 47 differs from that and lies
// inside the band of 40 to 80, so neither a reset nor a clamp could pass unnoticed.
TEST(PlayerBootTest, UnsetConfidenceTakesTheBaseAndASetOneIsKept) {
    Player unset;
    unset.playerPerformance = 60;
    unset.InitialiseForBoot();
    EXPECT_EQ(unset.playerCurrentConfidence, 60);
    Player set;
    set.playerPerformance = 60;
    set.playerCurrentConfidence = 47;
    set.InitialiseForBoot();
    EXPECT_EQ(set.playerCurrentConfidence, 47);
}

struct ConfidenceCase {
    float performance;
    float current;
    ConfidenceVariance change;
    float expected;
};

class PlayerConfidenceTest : public testing::TestWithParam<ConfidenceCase> {};

TEST_P(PlayerConfidenceTest, ChangesStayInsideTheBand) {
    const ConfidenceCase& c = GetParam();
    Player player;
    player.playerPerformance = c.performance;
    // Called for its effect on the player, as the returned base is dropped. The current confidence
    // is set afterwards so that the row's value stands.
    player.PlayerPerformanceToBaseConfidenceConversion();
    player.playerCurrentConfidence = c.current;
    // The new confidence is both returned and stored, and the two must agree.
    EXPECT_EQ(player.ManipulatePlayerCurrentConfidence(c.change), c.expected);
    EXPECT_EQ(player.playerCurrentConfidence, c.expected);
}

// The first three rows and the Supplements row end exactly on an edge of their band, such as 55 to
// 60 for two stars. Training (50 to 65) and NotPlayingPenalty (70 to 69) end inside it and show
// the plain change.
INSTANTIATE_TEST_SUITE_P(
    Changes, PlayerConfidenceTest,
    testing::Values(ConfidenceCase{10, 5, ConfidenceVariance::InjuryLevel3, 1},
                    ConfidenceCase{40, 25, ConfidenceVariance::InjuryLevel1, 20},
                    ConfidenceCase{40, 55, ConfidenceVariance::Practice, 60},
                    ConfidenceCase{60, 50, ConfidenceVariance::Training, 65},
                    ConfidenceCase{90, 95, ConfidenceVariance::Supplements, 100},
                    ConfidenceCase{90, 70, ConfidenceVariance::NotPlayingPenalty, 69}),
    [](const auto& info) {
        // The index keeps the names distinct, which GoogleTest requires within a suite, even if
        // two rows share the same values.
        return test_support::RowName(info.index, "From", info.param.current, "To",
                                     info.param.expected);
    });

// The four ratings cover one grade each, with maxima of 40, 60, 80 and 100. Starting from the base
// leaves a gap of 20 for the boost to close.
TEST(PlayerConfidenceBoostTest, FullBoostReachesEachGradesMaximum) {
    for (float performance : {10.0f, 40.0f, 60.0f, 90.0f}) {
        Player player;
        player.playerPerformance = performance;
        player.PlayerPerformanceToBaseConfidenceConversion();
        player.playerCurrentConfidence = player.playerBaseConfidence;
        EXPECT_EQ(player.BoostConfidenceCompletely(),
                  static_cast<float>(player.GetMaximumValueOfConfidenceRange()));
    }
}

struct CareCase {
    float performance;
    float current;
    PlayerInjuryLevel injury;
    long boostCost;
    long treatmentCost;
};

class PlayerCareCostTest : public testing::TestWithParam<CareCase> {};

// The boost costs whole rating * gap to the band maximum * 5000, and treatment multiplies that by
// the injury level. In the first row that is 45 * 15 * 5000 = 3375000 for the boost and twice as
// much, 6750000, for a level two injury.
TEST_P(PlayerCareCostTest, CostsScaleWithRatingGapAndInjury) {
    const CareCase& c = GetParam();
    Player player;
    player.playerPerformance = c.performance;
    player.PlayerPerformanceToBaseConfidenceConversion();
    player.playerCurrentConfidence = c.current;
    player.injuryLevel = c.injury;
    EXPECT_EQ(player.CalculateConfidenceBoostCost().InternalNumber(), mpz_class(c.boostCost));
    EXPECT_EQ(player.CalculateInjuryTreatmentCost().InternalNumber(), mpz_class(c.treatmentCost));
}

// Without an injury the level factor is 0, so treatment is free even where a boost still costs
// something: the last row has a gap of 40 - 37.5, cut to 2, and a boost cost of 200000.
INSTANTIATE_TEST_SUITE_P(
    Costs, PlayerCareCostTest,
    testing::Values(
        // 2 stars, band maximum 60: gap 60 - 45 = 15.
        CareCase{45.7f, 45, PlayerInjuryLevel::LevelTwo, 45L * 15 * 5000, 45L * 15 * 2 * 5000},
        // At the band maximum the gap counts as 1, not 0.
        CareCase{80, 100, PlayerInjuryLevel::LevelThree, 80L * 1 * 5000, 80L * 1 * 3 * 5000},
        // A gap of exactly 1 stays 1; a fractional gap is truncated.
        CareCase{20, 39, PlayerInjuryLevel::LevelOne, 20L * 1 * 5000, 20L * 1 * 1 * 5000},
        CareCase{20, 37.5f, PlayerInjuryLevel::NoInjury, 20L * 2 * 5000, 0}),
    [](const auto& info) {
        return test_support::RowName(info.index, "Performance", info.param.performance,
                                     "Confidence", info.param.current);
    });

// The rating of 70 and confidence of 50 leave a gap of 80 - 50 = 30, so treatment would cost 70 *
// 30 * 3 * 5000 = 31500000 before the fix. The zero can only come from the cleared injury.
TEST(PlayerCareTest, FixingInjuriesLeavesNoTreatmentCost) {
    Player player;
    player.playerPerformance = 70;
    player.PlayerPerformanceToBaseConfidenceConversion();
    player.playerCurrentConfidence = 50;
    player.injuryLevel = PlayerInjuryLevel::LevelThree;
    player.FixInjuries();
    EXPECT_EQ(player.injuryLevel, PlayerInjuryLevel::NoInjury);
    EXPECT_EQ(player.CalculateInjuryTreatmentCost().InternalNumber(), 0);
}

}  // namespace
