/*
 * Plays short scripted chases through an Innings while a ScorecardRecorder watches, then compares
 * the finished Scorecard with expected text. Play turns a script into innings calls and shows the
 * recorder the innings after each step; small formatting functions then flatten one part of the
 * card each into a string, so a whole table is checked in one comparison. Batting, bowling and
 * result are checked again on a card rebuilt from the sheet the first one keeps. The last tests
 * check result wording, bowling order and top scorer without playing an innings.
 */
#include "tests/support/RowName.h"

#include "game/season/ScorecardRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> XI = {"Ash", "Bo",  "Cy",  "Di", "Ed", "Fi",
                                     "Gus", "Hal", "Ida", "Jo", "Kit"};

// A chase played the way the match drives the innings: a wicket (b, or cN caught by fielder N)
// or runs changing ends on an odd number, the ball counted, the next batter in on strike.
struct Script {
    const char* name;
    int target;
    int overs;
    std::vector<std::string> bowlers;
    // A ball is one digit of runs or a wicket letter. The letter c needs a digit after it, because
    // Play reads ball[1] as the index into F0 to F9.
    std::vector<std::string> balls;
    // A side of this many batters is all out when nobody is left.
    int side = 11;
};

Scorecard Play(const Script& script) {
    ScorecardRecorder recorder;
    MatchSheet header;
    header.target = script.target;
    header.maxOvers = script.overs;
    header.bowlers = script.bowlers;
    header.fielders = {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
    recorder.Start(header);
    Innings innings(script.target, {script.overs});
    // Ash and Bo open, so the next batter in is XI[2].
    int next = 2;
    innings.SetPair({0, XI[0]}, BatterId{1, XI[1]});
    recorder.Observe(innings);
    for (const std::string& ball : script.balls) {
        // A chase can be settled before the script is used up; the balls left over are then not
        // bowled.
        if (!innings.PlaysOn())
            break;
        const bool wicket = ball[0] == 'b' || ball[0] == 'c';
        if (wicket) {
            // How the batter got out is noted before TakeWicket, so the detail is there when
            // Observe next meets the wicket. "c3" becomes Caught by fielder 3 and reads "c F3" on
            // the card.
            recorder.NoteOut(ball[0] == 'b' ? Dismissal::Bowled : Dismissal::Caught,
                             ball[0] == 'c' ? ball[1] - '0' : BallFacts::NOBODY);
            innings.TakeWicket();
        } else {
            recorder.NoteStroke(1);
            innings.ScoreRuns(ball[0] - '0');
            if (Innings::RunsChangeStrike(ball[0] - '0'))
                innings.ChangeStrike();
        }
        // Observed before CountBall and again after it, so the recorder sees the runs or wicket
        // apart from the step that counts the ball.
        recorder.Observe(innings);
        const bool goesOn = innings.CountBall();
        recorder.Observe(innings);
        // A new batter comes in only if the innings continues. In "wicket on the last ball" Ash is
        // out to the sixth ball of a one-over innings, CountBall returns false, and Cy does not
        // appear on the card.
        if (wicket && goesOn) {
            const BatterTally* other = innings.NonStriker();
            // next is also the number of batters used so far. With a side of 3, the second wicket
            // finds next at 3, so nobody can come in. The check against XI.size() keeps the index
            // below in range.
            if (next >= script.side || next >= static_cast<int>(XI.size())) {
                innings.AllOut();
            } else {
                innings.SetPair({next, XI[static_cast<size_t>(next)]}, other->batter);
                ++next;
            }
            recorder.Observe(innings);
        }
    }
    // If the script runs out, the loop ends without asking PlaysOn after the last ball. Asking
    // once more, with the answer unused, puts the final Observe after that check.
    innings.PlaysOn();
    recorder.Observe(innings);
    return recorder.Card();
}

// One decimal, rounded: 8 runs off 3 balls is a strike rate of 266.67 and prints as 266.7.
std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Batting(const Scorecard& card) {
    std::ostringstream out;
    for (const BatterInnings& b : card.batters)
        out << b.name << " " << b.runs << "(" << b.balls << ") " << b.fours << "x4 " << b.sixes
            << "x6 sr" << Fixed(b.StrikeRate()) << " " << b.HowOut() << "; ";
    return out.str();
}

std::string Falls(const Scorecard& card) {
    std::ostringstream out;
    for (const WicketFall& f : card.falls)
        out << f.wicket << "-" << f.runs << " " << f.batter << " " << OversText(f.balls) << "; ";
    return out.str();
}

std::string Stands(const Scorecard& card) {
    std::ostringstream out;
    for (const Partnership& p : card.partnerships)
        out << p.first << "+" << p.second << " " << p.runs << "(" << p.balls << "); ";
    return out.str();
}

std::string Overs(const Scorecard& card) {
    std::ostringstream out;
    for (const OverFigures& o : card.overs)
        out << o.runs << "/" << o.wickets << " ";
    return out.str();
}

// In the order they first bowled.
std::string Bowling(const Scorecard& card) {
    std::ostringstream out;
    std::set<std::string> seen;
    for (const OverFigures& o : card.overs) {
        // insert reports false for a name already seen, so a bowler with several overs is printed
        // once, at the first of them.
        if (!seen.insert(o.bowler).second)
            continue;
        for (const BowlerFigures& b : card.bowlers) {
            if (b.name == o.bowler)
                out << b.name << " " << b.Overs() << "-" << b.runs << "-" << b.wickets << " econ"
                    << Fixed(b.Economy()) << "; ";
        }
    }
    return out.str();
}

// A script and the exact text each formatter must give for it. Each entry carries its own
// separator, the last included, so a list with no entries is an empty string, as for the falls of
// a chase without a wicket.
struct CardCase {
    Script script;
    std::string total;
    std::string batting;
    std::string falls;
    std::string stands;
    std::string overs;
    std::string bowling;
    std::string result;
};

class ScorecardTable : public testing::TestWithParam<CardCase> {};

TEST_P(ScorecardTable, EveryFigureOfTheCard) {
    const CardCase& c = GetParam();
    const Scorecard card = Play(c.script);
    EXPECT_EQ(std::to_string(card.runs) + "/" + std::to_string(card.wickets) + " in " +
                  OversText(card.balls) + ", " + std::to_string(card.sixes) + " sixes",
              c.total);
    EXPECT_EQ(Batting(card), c.batting);
    EXPECT_EQ(Falls(card), c.falls);
    EXPECT_EQ(Stands(card), c.stands);
    EXPECT_EQ(Overs(card), c.overs);
    EXPECT_EQ(Bowling(card), c.bowling);
    EXPECT_EQ(card.Result(), c.result);
    // Rebuilt from what it keeps, a card reads the same.
    const Scorecard again = ScorecardBuilder::Build(card.sheet);
    EXPECT_EQ(Batting(again), c.batting);
    EXPECT_EQ(Bowling(again), c.bowling);
    EXPECT_EQ(again.Result(), c.result);
}

// The margins follow from the scores. Reaching 12 at 13/1 after 6 of 12 balls leaves 9 wickets and
// 6 balls; 12 against a target of 50 loses by 37, since 49 would tie. In "all out" Fi's single off
// the sixth ball leaves Bo to face 1.1, so the strike does not change again at the end of the
// over.
INSTANTIATE_TEST_SUITE_P(
    ScriptedInnings, ScorecardTable,
    testing::Values(
        CardCase{{"won with balls left", 12, 2, {"Pat"}, {"4", "1", "c3", "6", "0", "2"}},
                 "13/1 in 1.0, 1 sixes",
                 "Ash 5(2) 1x4 0x6 sr250.0 not out; Bo 0(1) 0x4 0x6 sr0.0 c F3 b Pat; "
                 "Cy 8(3) 0x4 1x6 sr266.7 not out; ",
                 "1-5 Bo 0.3; ",
                 "Ash+Bo 5(3); Cy+Ash 8(3); ",
                 "13/1 ",
                 "Pat 1.0-13-1 econ13.0; ",
                 "won by 9 wickets with 6 balls left"},
        CardCase{{"wicket on the last ball", 50, 1, {"Pat"}, {"1", "1", "4", "0", "6", "b"}},
                 "12/1 in 1.0, 1 sixes",
                 "Ash 11(5) 1x4 1x6 sr220.0 b Pat; Bo 1(1) 0x4 0x6 sr100.0 not out; ",
                 "1-12 Ash 1.0; ",
                 "Ash+Bo 12(6); ",
                 "12/1 ",
                 "Pat 1.0-12-1 econ12.0; ",
                 "lost by 37 runs"},
        // The fixture's seed gives Quin the first over.
        CardCase{{"all out",
                  100,
                  2,
                  {"Pat", "Quin"},
                  {"b", "c0", "2", "b", "c9", "1", "b", "b", "c5", "b", "b", "c1"}},
                 "3/10 in 2.0, 0 sixes",
                 "Ash 0(1) 0x4 0x6 sr0.0 b Quin; Bo 0(1) 0x4 0x6 sr0.0 b Pat; "
                 "Cy 0(1) 0x4 0x6 sr0.0 c F0 b Quin; Di 2(2) 0x4 0x6 sr100.0 b Quin; "
                 "Ed 0(1) 0x4 0x6 sr0.0 c F9 b Quin; Fi 1(1) 0x4 0x6 sr100.0 not out; "
                 "Gus 0(1) 0x4 0x6 sr0.0 b Pat; Hal 0(1) 0x4 0x6 sr0.0 c F5 b Pat; "
                 "Ida 0(1) 0x4 0x6 sr0.0 b Pat; Jo 0(1) 0x4 0x6 sr0.0 b Pat; "
                 "Kit 0(1) 0x4 0x6 sr0.0 c F1 b Pat; ",
                 "1-0 Ash 0.1; 2-0 Cy 0.2; 3-2 Di 0.4; 4-2 Ed 0.5; 5-3 Bo 1.1; 6-3 Gus 1.2; "
                 "7-3 Hal 1.3; 8-3 Ida 1.4; 9-3 Jo 1.5; 10-3 Kit 2.0; ",
                 "Ash+Bo 0(1); Cy+Bo 0(1); Di+Bo 2(2); Ed+Bo 0(1); Fi+Bo 1(2); Gus+Fi 0(1); "
                 "Hal+Fi 0(1); Ida+Fi 0(1); Jo+Fi 0(1); Kit+Fi 0(1); ",
                 "3/4 0/6 ",
                 "Quin 1.0-3-4 econ3.0; Pat 1.0-0-6 econ0.0; ",
                 "lost by 96 runs"},
        CardCase{{"chase won on the last ball", 10, 1, {"Pat"}, {"1", "2", "0", "1", "0", "6"}},
                 "10/0 in 1.0, 1 sixes",
                 "Ash 7(3) 0x4 1x6 sr233.3 not out; Bo 3(3) 0x4 0x6 sr100.0 not out; ",
                 "",
                 "Ash+Bo 10(6); ",
                 "10/0 ",
                 "Pat 1.0-10-0 econ10.0; ",
                 "won by 10 wickets off the last ball"},
        CardCase{{"a short side all out", 100, 20, {"Pat", "Quin"}, {"b", "3", "b"}, 3},
                 "3/2 in 0.3, 0 sixes",
                 "Ash 0(1) 0x4 0x6 sr0.0 b Quin; Bo 0(1) 0x4 0x6 sr0.0 b Quin; "
                 "Cy 3(1) 0x4 0x6 sr300.0 not out; ",
                 "1-0 Ash 0.1; 2-3 Bo 0.3; ",
                 "Ash+Bo 0(1); Cy+Bo 3(2); ",
                 "3/2 ",
                 "Quin 0.3-3-2 econ6.0; ",
                 "lost by 96 runs"}),
    [](const testing::TestParamInfo<CardCase>& info) {
        // gtest wants parameter names without spaces, and the script names have them.
        return test_support::NamePart(info.param.script.name);
    });

TEST(Scorecard, ResultsNameTheirMargin) {
    struct Row {
        InningsOutcome outcome;
        int target, runs, wickets, balls;
        const char* result;
    };
    // Wickets in hand count from 10 and balls left from 120, the sheet's own default as maxOvers
    // is not set: 101/4 after 82 balls gives 6 and 38. A loss is measured from target - 1, so 98
    // chasing 100 is one short, and 99 is a tie although the outcome is Lost.
    for (const Row& row :
         {Row{InningsOutcome::Won, 100, 101, 4, 82, "won by 6 wickets with 38 balls left"},
          Row{InningsOutcome::Won, 100, 100, 9, 119, "won by 1 wicket with 1 ball left"},
          Row{InningsOutcome::Lost, 100, 98, 10, 60, "lost by 1 run"},
          Row{InningsOutcome::Lost, 100, 99, 3, 120, "tied"}}) {
        Scorecard card;
        card.sheet.outcome = row.outcome;
        card.sheet.target = row.target;
        card.runs = row.runs;
        card.wickets = row.wickets;
        card.balls = row.balls;
        EXPECT_EQ(card.Result(), row.result);
    }
}

TEST(Scorecard, BowlingIsSharedSeededAndNeverTwoOversRunning) {
    for (unsigned seed : {1u, 7u, 1234567u}) {
        const std::vector<int> order = ScorecardBuilder::BowlingOrder(seed, 20, 5);
        // Stops here on a wrong length, as the counts below assume 20 overs: 5 bowlers with 4
        // each.
        ASSERT_EQ(order.size(), 20u);
        std::vector<int> overs(5, 0);
        for (size_t i = 0; i < order.size(); ++i) {
            ++overs[static_cast<size_t>(order[i])];
            if (i > 0) {
                EXPECT_NE(order[i], order[i - 1]) << "over " << i << " of seed " << seed;
            }
        }
        EXPECT_EQ(overs, std::vector<int>(5, 4)) << "seed " << seed;
        EXPECT_EQ(ScorecardBuilder::BowlingOrder(seed, 20, 5), order);
    }
    EXPECT_NE(ScorecardBuilder::BowlingOrder(1, 20, 5), ScorecardBuilder::BowlingOrder(2, 20, 5));
}

TEST(Scorecard, TopScorerIsTheFirstOfTheHighest) {
    Scorecard card;
    // std::pair deduces const char* for each name whatever its length, which gives the list a
    // single element type.
    for (auto [name, runs] : {std::pair{"Ash", 12}, std::pair{"Bo", 30}, std::pair{"Cy", 30}}) {
        BatterInnings batter;
        batter.name = name;
        batter.runs = runs;
        card.batters.push_back(batter);
    }
    ASSERT_NE(card.TopScorer(), nullptr);
    EXPECT_EQ(card.TopScorer()->name, "Bo");
    EXPECT_EQ(Scorecard{}.TopScorer(), nullptr);
}

}  // namespace
