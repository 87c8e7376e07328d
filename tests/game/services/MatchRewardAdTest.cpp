// The match's reward dialog and its double-reward ad, played through the screen: the ad covers
// the dialog that asked for it and its skip answers, the doubled figures are the doubled prize,
// the offer is reported when it is made, and the ad never outlives its scene.
#include "tests/game/season/SeasonAt.h"
#include "tests/game/services/AdsFixture.h"

#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/test/UiDriver.h"
#include "game/scenes/HouseAdOverlayBuilder.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/season/EventManager.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/services/AnalyticsHelper.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace shell_test {
namespace {

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;
using Names = MatchOverScreenNames;

constexpr const char* DOUBLED = "<uppercase><size=+5> <color=green><size=+10> x2";
// Season 1, match 2 won: a target of 25 pays 25 x 2 x 1000, and a fifth of it in followers.
constexpr unsigned long PRIZE = 25 * 2 * 1000;
constexpr unsigned long PRIZE_FOLLOWERS = PRIZE / 5;

class MatchRewardAdTest : public AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::DontDestroyOnLoad(boot);
        relay = boot->AddComponent<MatchProgressionRelay>();
        analytics = boot->AddComponent<AnalyticsHelper>();
        AtSeasonOneMatchTwo();
        manager = MatchOverScreenBuilder::Build();
        driver.Step();
    }

    void AtSeasonOneMatchTwo() { season_test::PutSeasonAt(*relay, 1, 2, true); }

    // Wins the match and presses through to the reward dialog, as a player does.
    void ToTheRewardDialog() {
        manager->OnMatchEnd(true, 30, 60, relay->FetchMatchTarget());
        ASSERT_TRUE(driver.RunUntil([this] { return Reachable(Names::NEXT); }, 10));
        ASSERT_TRUE(driver.Click(Names::NEXT));
        ASSERT_TRUE(driver.RunUntil([this] { return Reachable(Names::COLLECT); }, 5));
        ASSERT_TRUE(driver.Click(Names::COLLECT));
        ASSERT_TRUE(driver.RunUntil([this] { return Reachable(Names::DOUBLE); }, 5));
        // The pop-up grows to its full size, and its backdrop to the whole screen.
        driver.RunSeconds(EventManager::POPUP_SECONDS + 0.1);
    }

    bool Reachable(const char* name) {
        engine::GameObject* object = driver.Find(name);
        return object && driver.IsReachable(*object);
    }

    int Initiated() const {
        int count = 0;
        for (const auto& line : analytics->customEvents().File().ReadAll()) {
            if (line["event"] == "DoubleMoneyAndFans" &&
                line["parameters"]["DoubleMoneyAndFans_Call"] == AnalyticsHelper::INITIATED)
                ++count;
        }
        return count;
    }

    // What the dialog shows for a doubled prize: what it added in all, then the prize marked
    // as doubled.
    template <typename Amount>
    static std::string Doubled(unsigned long prize) {
        Amount total;
        SetMoney(total, 2 * prize);
        Amount once;
        SetMoney(once, prize);
        return "+" + total.GetFormattedStringLongForm(10) + " (" +
               once.GetFormattedStringLongForm(10) + DOUBLED +
               "</size></color></size></uppercase>)";
    }

    engine::test::UiDriver driver;
    MatchProgressionRelay* relay = nullptr;
    AnalyticsHelper* analytics = nullptr;
    EventManager* manager = nullptr;
};

TEST_F(MatchRewardAdTest, TheAdCoversTheRewardDialogAndItsSkipClosesItWithoutTheReward) {
    ToTheRewardDialog();
    const mpz_class money = user.money.InternalNumber();
    ASSERT_TRUE(driver.Click(Names::DOUBLE));
    ASSERT_TRUE(Overlay()->IsShowing());
    EXPECT_GT(Overlay()->GetComponent<engine::Canvas>()->sortOrder,
              MatchOverScreenBuilder::SORT_ORDER);
    EXPECT_FALSE(Reachable(Names::DOUBLE)) << "the dialog is under the ad";
    EXPECT_FALSE(Reachable(Names::COLLECT_CONTINUE));
    ASSERT_TRUE(Reachable(HouseAdOverlayBuilder::SKIP_BUTTON));
    EXPECT_TRUE(driver.Click(HouseAdOverlayBuilder::SKIP_BUTTON));
    driver.RunSeconds(0.1);
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_FALSE(ads->IsAdShowing());
    EXPECT_EQ(user.money.InternalNumber(), money) << "a skipped ad pays nothing";
    EXPECT_TRUE(Reachable(Names::COLLECT_CONTINUE)) << "the dialog answers again";
}

TEST_F(MatchRewardAdTest, AWatchedAdPaysThePrizeAgainAndTheDialogShowsTheDoubledPrize) {
    ToTheRewardDialog();
    const mpz_class money = user.money.InternalNumber();
    const mpz_class fans = user.fanFollowers.InternalNumber();
    ASSERT_TRUE(driver.Click(Names::DOUBLE));
    driver.RunSeconds(AD_SECONDS + 0.1);
    ASSERT_TRUE(Reachable(HouseAdOverlayBuilder::CLOSE_BUTTON));
    ASSERT_TRUE(driver.Click(HouseAdOverlayBuilder::CLOSE_BUTTON));
    driver.RunSeconds(0.1);
    EXPECT_EQ(user.money.InternalNumber() - money, PRIZE);
    EXPECT_EQ(user.fanFollowers.InternalNumber() - fans, PRIZE_FOLLOWERS);
    EXPECT_EQ(manager->totalMoneyEarnedFromMerchandisesText->text, Doubled<Money>(PRIZE));
    EXPECT_EQ(manager->totalFollowersAcquiredText->text, Doubled<Followers>(PRIZE_FOLLOWERS));
    // The green mark ends before the closing bracket, which keeps the line's own look.
    const auto runs = engine::RichText::Parse(manager->totalMoneyEarnedFromMerchandisesText->text);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().text, U")");
    const auto unit = std::find_if(runs.rbegin() + 1, runs.rend(), [](const engine::TextRun& run) {
        return run.text.find(U"Thousand") != std::u32string::npos;
    });
    ASSERT_NE(unit, runs.rend());
    EXPECT_EQ(runs.back().style, unit->style) << "the bracket looks like the amount it closes";
    EXPECT_FALSE(driver.IsVisible(Names::DOUBLE)) << "doubled once";
}

TEST_F(MatchRewardAdTest, TheDoublingIsReportedOnceWhenOfferedAndNotAgainWhenPressed) {
    manager->OnMatchEnd(true, 30, 60, relay->FetchMatchTarget());
    driver.RunSeconds(3);
    EXPECT_EQ(Initiated(), 0) << "nothing is offered before the reward dialog";
    ToTheRewardDialog();
    EXPECT_EQ(Initiated(), 1);
    ASSERT_TRUE(driver.Click(Names::DOUBLE));
    EXPECT_EQ(Initiated(), 1);
    ASSERT_TRUE(driver.Click(HouseAdOverlayBuilder::SKIP_BUTTON));
    driver.RunSeconds(0.1);
    manager->OpenCollectRevenueAndFollowers();
    EXPECT_EQ(Initiated(), 2) << "a dialog shown again offers again";
}

struct LeaveCase {
    const char* name;
    // How long the ad ran before the scene went: short of its end, or past it.
    double seconds;
    bool paid;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class MatchRewardAdLeaveTest : public MatchRewardAdTest,
                               public testing::WithParamInterface<LeaveCase> {};

TEST_P(MatchRewardAdLeaveTest, TheAdClosesWithItsSceneAndPaysAtMostOnce) {
    ToTheRewardDialog();
    const mpz_class money = user.money.InternalNumber();
    ASSERT_TRUE(driver.Click(Names::DOUBLE));
    driver.RunSeconds(GetParam().seconds);
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_FALSE(Overlay()->panel->activeSelf());
    EXPECT_FALSE(ads->IsAdShowing());
    EXPECT_EQ(user.money.InternalNumber() - money, GetParam().paid ? PRIZE : 0);
    driver.RunSeconds(AD_SECONDS * 2);
    EXPECT_EQ(user.money.InternalNumber() - money, GetParam().paid ? PRIZE : 0);
    EXPECT_FALSE(Overlay()->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchRewardAdLeaveTest,
    testing::Values(LeaveCase{"BeforeItsEnd", AdsFixture::AD_SECONDS / 2, false},
                    LeaveCase{"AfterItsEnd", AdsFixture::AD_SECONDS + 0.2, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
