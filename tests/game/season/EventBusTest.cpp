// Milestone counting and the follower total of a match's events.
#include "../roster/ClubFixture.h"

#include "game/roster/InGamePlayer.h"
#include "game/season/EventBus.h"
#include "game/season/MatchEventHandler.h"
#include "game/season/MatchProgressionRelay.h"

#include <string>

namespace {

// Rows are filled by position, so the order of the fields is part of the table. The name also
// becomes the suffix of the test's name, which googletest wants unique and made of letters, digits
// or underscores.
struct MilestoneCase {
    const char* name;
    // One character per ball: 0 1 2 4 6 runs, W a wicket; spaces are ignored.
    const char* balls;
    uint32_t fours, sixes, wickets, threeFours, sixSixes, hattricks, maidens;
    // The net total, held at zero: six wickets weigh -3720 but expect 0. Gains and losses are
    // netted before that, so "W44" expects -620 + 1240 = 620, not 1240.
    uint32_t followers;
};

// A batsman rated 62 with no advertising: a four weighs 620, a wicket -620.
const MilestoneCase MILESTONE_CASES[] = {
    {"ThreeFoursAcrossTwoOversDoNotCount", "000044 400000", 3, 0, 0, 0, 0, 0, 0, 3 * 620},
    {"FoursOneToThreeAndFourToSixCountTwice", "444444", 6, 0, 0, 2, 0, 0, 0, 6 * 620 + 2 * 2480},
    {"ThirteenthBallCountsOnlyForTotals", "000000 000000 W", 0, 0, 1, 0, 0, 0, 2, 2 * 1860 - 620},
    {"FiveDotsAndASingleIsNoMaiden", "000001", 0, 0, 0, 0, 0, 0, 0, 0},
    {"SixSixesInAnOver", "666666", 0, 6, 0, 0, 1, 0, 0, 6 * 1240 + 31000},
    {"SixSixesAcrossOversAreNoMilestone", "066666 600000", 0, 6, 0, 0, 0, 0, 0, 6 * 1240},
    {"FourWicketsInARowAreOneHattrick", "WWWW00", 0, 0, 4, 0, 0, 1, 0, 0},
    {"WicketsAcrossOversAreNoHattrick", "0000WW W00000", 0, 0, 3, 0, 0, 0, 0, 0},
    {"DeficitNeverWrapsAround", "WWWWWW", 0, 0, 6, 0, 0, 1, 0, 0},
    {"DeficitIsNettedAgainstLaterGains", "W44", 2, 0, 1, 0, 0, 0, 0, 620},
    {"AWicketBreaksTheFoursRun", "44W400", 3, 0, 1, 0, 0, 0, 0, 3 * 620 - 620},
};

// Any character without a case counts as a dot ball, so a typing error in a row changes its
// maidens and overs instead of failing. Spaces never get here, because Raise skips them.
MatchEvent EventOf(char ball) {
    switch (ball) {
        case '1':
            return MatchEvent::OneRun;
        case '2':
            return MatchEvent::TwoRun;
        case '4':
            return MatchEvent::FourRun;
        case '6':
            return MatchEvent::SixRun;
        case 'W':
            return MatchEvent::Out;
        default:
            return MatchEvent::ZeroRun;
    }
}

class EventBusTest : public roster_test::ClubFixture {
  protected:
    void SetUp() override {
        ClubFixture::SetUp();
        bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
        // The fraction is there to show that the rating is cut, not rounded: a four weighs 10 * 62
        // = 620, where 63 would give 630.
        batsman.Performance = 62.9f;
    }

    // The balls go out on the shared channel and reach the bus through its own subscription. Each
    // event carries a pointer to the batsman, who must therefore outlive the bus's list.
    void Raise(const std::string& balls) {
        for (char ball : balls) {
            if (ball != ' ')
                MatchEventHandler::Raise({EventOf(ball), &batsman});
        }
    }

    // An XI whose ratings average 40.5.
    void FillXI() {
        // With eleven players this is (45.5 + 10 * 40) / 11 = 40.5, a fraction the win bonus has
        // to cut to 40.
        for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i)
            team.AddToPlayingXI(AddPlayer(i == 0 ? 45.5f : 40.0f));
    }

    EventBus* bus = nullptr;
    InGamePlayer batsman;
};

class EventBusMilestoneTest : public EventBusTest,
                              public testing::WithParamInterface<MilestoneCase> {};

TEST_P(EventBusMilestoneTest, CountsMilestonesAndFollowers) {
    const MilestoneCase& c = GetParam();
    Raise(c.balls);
    // The counters are read after this call. A lost match brings no win bonus, so the followers
    // come from the balls alone.
    bus->MatchOverDataProcessor(false);
    EXPECT_EQ(bus->totalFours, c.fours);
    EXPECT_EQ(bus->totalSixes, c.sixes);
    EXPECT_EQ(bus->totalWickets, c.wickets);
    EXPECT_EQ(bus->totalThreeFours, c.threeFours);
    EXPECT_EQ(bus->totalSixSixes, c.sixSixes);
    EXPECT_EQ(bus->totalHattricks, c.hattricks);
    EXPECT_EQ(bus->totalMaidenOvers, c.maidens);
    EXPECT_EQ(bus->TotalFollowers(), c.followers);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventBusMilestoneTest, testing::ValuesIn(MILESTONE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Thirteen balls give two overs of six. The last ball belongs to no over but stays in the list of
// events, which is why it can still count in the totals.
TEST_F(EventBusTest, GroupsOnlyCompleteOvers) {
    Raise("000000 000000 4");
    bus->DivideEventBusPerOver();
    ASSERT_EQ(bus->processedMatchEvents.size(), 2u);
    EXPECT_EQ(bus->processedMatchEvents[1].size(), 6u);
    EXPECT_EQ(bus->matchEvents.size(), 13u);
}

// The four brings 620 and the win 500 * 40 = 20000, so 20620 in all.
TEST_F(EventBusTest, AWonMatchAddsTheBonusOfTheTeamAverage) {
    FillXI();
    Raise("4");
    bus->MatchOverDataProcessor(true);
    EXPECT_EQ(bus->TotalFollowers(), 620u + 500u * 40u);
}

// The same XI and the same ball as in the won match, so the flag alone makes the difference.
TEST_F(EventBusTest, ALostMatchAddsNoBonus) {
    FillXI();
    Raise("4");
    bus->MatchOverDataProcessor(false);
    EXPECT_EQ(bus->TotalFollowers(), 620u);
}

// The fixture is the one being played when the match ends; moving the season on afterwards, as
// the end of the match does, changes nothing.
TEST_F(EventBusTest, TheMatchsFollowersGrowWithTheMatchAndTheSeason) {
    auto* relay = engine::GameObject::Create("Relay")->AddComponent<MatchProgressionRelay>();
    const struct {
        int season, match;
        // In the first season the factor is the match number; later ten times the season is added,
        // so match 7 of season 4 gives 40 + 7 = 47.
        uint32_t factor;
    } cases[] = {{1, 3, 3}, {2, 3, 23}, {4, 7, 47}};
    for (const auto& c : cases) {
        // A bus processes its match once, so each row needs a fresh one.
        auto* played = engine::GameObject::Create("Played")->AddComponent<EventBus>();
        relay->SeasonNo = c.season;
        relay->MatchNo = c.match;
        MatchEventHandler::Raise({MatchEvent::FourRun, &batsman});
        played->MatchOverDataProcessor(false);
        // Moving on between the two calls shows that the factor belongs to the match that ended:
        // match 3 of season 1 must pay 620 * 3 = 1860, not 620 * 4 = 2480.
        relay->MatchNo += 1;
        played->CalculateMoneyAndFollowersEarnedForMatch();
        EXPECT_EQ(played->totalFollowersAcquired.InternalNumber(), 620 * c.factor)
            << "season " << c.season << " match " << c.match;
        engine::Destroy(played->gameObject());
    }
}

// A second call must neither double the fours to 12 nor append the same over again.
TEST_F(EventBusTest, ProcessesOnlyOnce) {
    Raise("444444");
    bus->MatchOverDataProcessor(false);
    bus->MatchOverDataProcessor(false);
    EXPECT_EQ(bus->totalFours, 6u);
    EXPECT_EQ(bus->processedMatchEvents.size(), 1u);
}

// The six raised while the bus is disabled is lost, not kept for later: after enabling, the wicket
// follows the four directly.
TEST_F(EventBusTest, HearsTheChannelOnlyWhileEnabled) {
    Raise("4");
    bus->SetEnabled(false);
    Raise("6");
    bus->SetEnabled(true);
    Raise("W");
    ASSERT_EQ(bus->matchEvents.size(), 2u);
    EXPECT_EQ(bus->matchEvents[0].Event, MatchEvent::FourRun);
    EXPECT_EQ(bus->matchEvents[1].Event, MatchEvent::Out);
    EXPECT_EQ(bus->matchEvents[1].PlayerRef, &batsman);
}

}  // namespace
