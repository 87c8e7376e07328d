/*
 * Checks that the replay kept with a match survives the records' text form, and that a damaged one
 * costs no more than itself. Batter, Replay and Sheet build matches whose replay holds the
 * starting numbers, the inputs by step and the batting pairs. They go through RecordsCodec as a
 * whole, while the broken rows are tried on ReplayCodec::Decode alone and then inside a match that
 * must still read. A last test measures how much text the replays take.
 */
#include "tests/support/RowName.h"

#include "game/season/RecordsCodec.h"
#include "game/season/ReplayCodec.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Kind = MatchInput::Kind;

ReplayBatter Batter(int slot, const std::string& name, PlayerBattingStatus status) {
    ReplayBatter batter;
    batter.slot = slot;
    batter.player.Name = name;
    // A third has no exact decimal form, so slots 1 and 2 show whether the text keeps enough
    // digits of a float.
    batter.player.Performance = 61.25f + static_cast<float>(slot) / 3;
    batter.player.playerBattingStatus = status;
    batter.player.Confidence = 40 + slot;
    batter.player.BaseConfidenceRef = 30;
    batter.player.MinConfidenceRef = 10;
    batter.player.MaxConfidenceRef = 90;
    // The remainders vary the fields from slot to slot, so a value read into the wrong batter or
    // field is noticed.
    batter.player.InjuryLevel =
        slot % 2 ? PlayerInjuryLevel::LevelTwo : PlayerInjuryLevel::NoInjury;
    batter.player.playerBattingStratergy =
        slot % 3 ? PlayerBattingStratergy::Safe : PlayerBattingStratergy::Aggressive;
    batter.player.BallsPlayed = slot * 4;
    batter.player.playedAggressiveOnOutEvent = slot == 3;
    batter.player.TotalRunsMade = slot * 7;
    return batter;
}

// A match's replay as a season's matches have them: a pair at the start and after each of
// `wickets` wickets, an over of presses by hand, then AUTO.
MatchReplay Replay(int wickets) {
    MatchReplay replay;
    replay.rules = 1;
    replay.dataHash = 0xdeadbeef;
    replay.seed = 0x5eed;
    // The second count of draws may not be below the first; the row "draws that run back" is
    // refused for that.
    replay.openDraws = 1234567;
    replay.startDraws = 1234890;
    // Written with 17 significant digits, and it must return as the very same double, since the
    // test compares without tolerance.
    replay.fixedRemainder = 0.013333333333333336;
    replay.speed = 3;
    int step = 0;
    // Each round adds two batters but one Batters input, whose value is the number of the pair and
    // not an index into pairs. Replay(3) so has four pairs and eight batters.
    for (int pair = 0; pair <= wickets; ++pair) {
        replay.pairs.push_back(
            Batter(pair, "Batter " + std::to_string(pair), PlayerBattingStatus::OnStrike));
        replay.pairs.push_back(
            Batter(pair + 1, "Batter " + std::to_string(pair + 1), PlayerBattingStatus::OffStrike));
        replay.inputs.push_back({step, Kind::Batters, pair, pair == 0});
        step += 1500;
    }
    // Strokes come 400 steps apart, each with a press 3 steps later. The last press is at step +
    // 2003, before the swipe at step + 2500, so the inputs stay in order of time.
    for (int ball = 0; ball < 6; ++ball) {
        replay.inputs.push_back({step + ball * 400, Kind::Stroke, ball % 8, ball % 2 == 0});
        replay.inputs.push_back({step + ball * 400 + 3, Kind::Press, 0, false});
    }
    replay.inputs.push_back({step + 2500, Kind::Swipe, 7, true});
    replay.inputs.push_back({step + 2600, Kind::Auto, 1, true});
    replay.inputs.push_back({step + 2700, Kind::Speed, 0, true});
    replay.inputs.push_back({step + 2800, Kind::Pause, 0, true});
    replay.inputs.push_back({step + 2900, Kind::Pause, 0, true});
    replay.inputs.push_back({step + 3000, Kind::Skip, 0, true});
    return replay;
}

// Takes the replay by value and moves it in; an empty {} makes a match without one.
MatchSheet Sheet(int match, MatchReplay replay) {
    MatchSheet sheet;
    sheet.season = 1;
    sheet.match = match;
    sheet.target = 140;
    sheet.club = "England";
    sheet.opponent = "India";
    sheet.squad = {"Batter 0", "Batter 1", "Batter 2"};
    sheet.batters = {"Batter 0", "Batter 1"};
    // The last number is the direction: 2 for the single, none for the ball that bowls batter 1.
    sheet.balls = {{0, 1, 1, Dismissal::NotOut, BallFacts::NOBODY, 2},
                   {1, 0, 0, Dismissal::Bowled, BallFacts::NOBODY, BallFacts::NO_DIRECTION}};
    sheet.outcome = InningsOutcome::Lost;
    sheet.endedBy = InningsEnd::OversDone;
    sheet.replay = std::move(replay);
    return sheet;
}

void ExpectSameBatter(const ReplayBatter& a, const ReplayBatter& b) {
    const InGamePlayer& x = a.player;
    const InGamePlayer& y = b.player;
    EXPECT_EQ(b.slot, a.slot);
    // Exact comparison, the float included: a replay that starts from a rounded figure need not
    // run the same way.
    EXPECT_EQ(
        std::tie(y.Name, y.Performance, y.playerBattingStatus, y.Confidence, y.BaseConfidenceRef,
                 y.MinConfidenceRef, y.MaxConfidenceRef, y.InjuryLevel, y.playerBattingStratergy,
                 y.BallsPlayed, y.playedAggressiveOnOutEvent, y.TotalRunsMade),
        std::tie(x.Name, x.Performance, x.playerBattingStatus, x.Confidence, x.BaseConfidenceRef,
                 x.MinConfidenceRef, x.MaxConfidenceRef, x.InjuryLevel, x.playerBattingStratergy,
                 x.BallsPlayed, x.playedAggressiveOnOutEvent, x.TotalRunsMade))
        << a.player.Name;
}

TEST(ReplayCodec, AReplayReadsBackWithTheRecords) {
    // Replays of different length in one file show that each returns to its own match.
    const std::vector<MatchSheet> kept = {Sheet(1, Replay(3)), Sheet(2, Replay(0))};
    std::string why;
    auto read = RecordsCodec::Decode(RecordsCodec::Encode(kept), why);
    ASSERT_TRUE(read) << why;
    ASSERT_EQ(read->size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const MatchReplay& a = kept[i].replay;
        const MatchReplay& b = (*read)[i].replay;
        EXPECT_EQ(std::tie(b.rules, b.dataHash, b.seed, b.openDraws, b.startDraws, b.fixedRemainder,
                           b.autoOn, b.speed),
                  std::tie(a.rules, a.dataHash, a.seed, a.openDraws, a.startDraws, a.fixedRemainder,
                           a.autoOn, a.speed));
        EXPECT_EQ(b.inputs, a.inputs);
        // Fatal on a difference, as the loop below indexes both lists.
        ASSERT_EQ(b.pairs.size(), a.pairs.size());
        for (size_t n = 0; n < a.pairs.size(); ++n)
            ExpectSameBatter(a.pairs[n], b.pairs[n]);
        EXPECT_EQ((*read)[i].balls, kept[i].balls);
    }
}

// Records kept before replays were read as they did, each match with no replay.
TEST(ReplayCodec, AMatchKeptWithoutAReplayReadsWithNone) {
    const std::string text = RecordsCodec::Encode({Sheet(1, {}), Sheet(2, Replay(1))});
    // First and last position agree when the word occurs once; Kept() on the second match below
    // shows that it does occur.
    EXPECT_EQ(text.find(ReplayCodec::NUMBERS), text.rfind(ReplayCodec::NUMBERS))
        << "a match with no replay wrote one";
    std::string why;
    auto read = RecordsCodec::Decode(text, why);
    ASSERT_TRUE(read) << why;
    EXPECT_FALSE((*read)[0].replay.Kept());
    EXPECT_TRUE((*read)[1].replay.Kept());
}

// The three texts are what follows the leading word on each replay line.
struct BrokenReplay {
    const char* name;
    std::string numbers;
    std::string inputs;
    std::string pairs;
};

class BrokenReplays : public testing::TestWithParam<BrokenReplay> {};

// A replay that does not read is no replay; the match it came with still reads, card and all.
TEST_P(BrokenReplays, AreNoReplayButLeaveTheMatch) {
    MatchReplay replay;
    EXPECT_FALSE(
        ReplayCodec::Decode(GetParam().numbers, GetParam().inputs, GetParam().pairs, replay));
    const MatchSheet sheet = Sheet(1, {});
    std::string text = RecordsCodec::Encode({sheet});
    const std::string lines = std::string(ReplayCodec::NUMBERS) + " " + GetParam().numbers + "\n" +
                              ReplayCodec::INPUTS + " " + GetParam().inputs + "\n" +
                              ReplayCodec::PAIRS + " " + GetParam().pairs + "\n";
    // The match is encoded without a replay, and the lines go in just before the closing "end"
    // line, which makes them part of the last match.
    text.insert(text.rfind("end "), lines);
    std::string why;
    auto read = RecordsCodec::Decode(text, why);
    ASSERT_TRUE(read) << why;
    ASSERT_EQ(read->size(), 1u);
    // The refusal must leave no half-filled replay behind that would pass for a kept one.
    EXPECT_FALSE((*read)[0].replay.Kept());
    EXPECT_EQ((*read)[0].balls, sheet.balls);
}

// Two batters parted by ";", each with thirteen values: the slot, then the fields in the order
// ExpectSameBatter compares them. The fourth value is the batting status, 3 and 2 here.
const std::string PAIR = "0,Ash,50,3,40,30,10,90,0,0,0,0,0;1,Bo,50,2,40,30,10,90,0,0,0,0,0";

// Each row spoils one thing in lines that otherwise read: seven numbers where eight are due, 9
// draws falling back to 5, or status 7. "12B1" asks for pair 1 while PAIR holds pair 0 alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, BrokenReplays,
    testing::Values(BrokenReplay{"no rules", "0 2 3 4 5 0.01 0 1", "", PAIR},
                    BrokenReplay{"a number short", "1 2 3 4 5 0.01 0", "", PAIR},
                    BrokenReplay{"draws that run back", "1 2 3 9 5 0.01 0 1", "", PAIR},
                    BrokenReplay{"an unknown input", "1 2 3 4 5 0.01 0 1", "12q3", PAIR},
                    BrokenReplay{"an input without a value", "1 2 3 4 5 0.01 0 1", "12s", PAIR},
                    BrokenReplay{"a direction that is none", "1 2 3 4 5 0.01 0 1", "12s9", PAIR},
                    BrokenReplay{"a pair never kept", "1 2 3 4 5 0.01 0 1", "12B1", PAIR},
                    BrokenReplay{"a speed past X5", "1 2 3 4 5 0.01 0 9", "", PAIR},
                    BrokenReplay{"half a pair", "1 2 3 4 5 0.01 0 1", "",
                                 "0,Ash,50,3,40,30,10,90,0,0,0,0,0"},
                    BrokenReplay{"an unknown batting status", "1 2 3 4 5 0.01 0 1", "",
                                 "0,Ash,50,7,40,30,10,90,0,0,0,0,0;1,Bo,50,2,40,30,10,90,0,0,0,"
                                 "0,0"}),
    [](const testing::TestParamInfo<BrokenReplay>& info) {
        return test_support::NamePart(info.param.name);
    });

// The one whole line of the table reads, so the others fail for their fault alone.
TEST(ReplayCodec, TheWholeLinesOfTheTableRead) {
    MatchReplay replay;
    // An input is the step, a letter for the kind and a value. The letter's case carries the flag:
    // "0B0" reads as true, "12s3" as false.
    EXPECT_TRUE(ReplayCodec::Decode("1 2 3 4 5 0.01 0 1", "0B0 12s3", PAIR, replay));
    EXPECT_EQ(replay.inputs,
              (std::vector<MatchInput>{{0, Kind::Batters, 0, true}, {12, Kind::Stroke, 3, false}}));
}

// Presses, not frames: three hundred seasons of matches with their replays stay small.
TEST(ReplayCodec, ThreeHundredSeasonsOfReplaysStaySmall) {
    size_t bytes = 0;
    // Averages replays of 0 to 6 wickets, since each wicket adds a pair and so two more batters to
    // the text.
    for (int wickets = 0; wickets < 7; ++wickets)
        bytes += ReplayCodec::Encode(Replay(wickets)).size();
    const double perMatch = static_cast<double>(bytes) / 7;
    std::printf("a replay: %.0f bytes; 300 seasons of them: %.0f bytes\n", perMatch,
                perMatch * 300 * 7);
    // At this limit 2100 matches take at most 1500 * 2100 = 3150000 bytes.
    EXPECT_LT(perMatch, 1500);
}

}  // namespace
