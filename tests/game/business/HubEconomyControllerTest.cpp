// The hub's economy lines: the campaigns' pay per second, and the cheapest thing not yet bought
// with whether the club's money buys it, as strictly as the buy buttons ask.
#include "game/business/HubEconomyController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BrevaneUtils::Boilerplates::Money;

// Checks the hub's text lines by calling HubEconomyController's static functions directly, with no
// engine, club or screen behind them. This helper turns a decimal string into Money, and both
// tests use it for their inputs. Each test then compares the complete line, so wording,
// abbreviation and rounding are all fixed.
Money Of(const char* amount) {
    Money money;
    money.AddToEconomy(mpz_class(amount));
    return money;
}

// A pay of zero is treated as no campaign at all and gives advice instead of a figure. Any other
// amount is shortened, so 2600 reads as $2.6k.
TEST(HubEconomyControllerTest, TheIncomeLineNamesThePayOrHowToStartIt) {
    EXPECT_EQ(HubEconomyController::IncomeLine(Of("0")),
              "No campaign running: start one on the ADS tab");
    EXPECT_EQ(HubEconomyController::IncomeLine(Of("2600")), "Campaigns earn $2.6k a second");
}

TEST(HubEconomyControllerTest, TheNextLineNamesTheCheapestOfferAndWhatItStillNeeds) {
    struct Case {
        const char* money;
        std::vector<std::pair<const char*, const char*>> offers;
        const char* line;
    };
    // The cases cover no offers, a cheapest offer that is not listed first, money equal to the
    // cost, and money short of it. Equal is not enough: 300000 against 300000 stays on the Next
    // line with $0 to go. In the last case 118440 - 100000 = 18440, shown as $18.44k.
    const Case cases[] = {
        {"500000", {}, "You own everything on sale"},
        {"500000",
         {{"Willow Pro", "1000000"}, {"Sun Shield Cap", "300000"}},
         "You can afford: Sun Shield Cap for $300k"},
        {"300000", {{"Sun Shield Cap", "300000"}}, "Next: Sun Shield Cap for $300k, $0 to go"},
        {"100000",
         {{"Radio Ads for Red Cherry", "118440"}, {"Club Shop", "200000"}},
         "Next: Radio Ads for Red Cherry for $118.44k, $18.44k to go"},
    };
    for (const Case& c : cases) {
        std::vector<HubEconomyController::Offer> offers;
        for (const auto& [name, cost] : c.offers)
            offers.push_back({name, Of(cost)});
        EXPECT_EQ(HubEconomyController::NextLine(offers, Of(c.money)), c.line) << c.line;
    }
}

}  // namespace
