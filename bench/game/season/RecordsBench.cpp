// The records of three hundred seasons headless: read from their text, and the records screen
// opened on them (the book built, the newest season laid out).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/screens/records/RecordsScreen.h"
#include "game/season/RecordsCodec.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int SEASONS = 300;
constexpr int MATCHES = 7;

// A full innings of twenty overs with a wicket every thirteen balls or so.
MatchSheet Kept(int season, int match) {
    // The sheet depends on nothing but its two arguments, so each run of the benchmarks reads the
    // same text.
    MatchSheet sheet;
    sheet.season = season;
    sheet.match = match;
    sheet.target = 150;
    sheet.club = "India";
    sheet.opponent = "Australia";
    for (int i = 0; i < 11; ++i) {
        sheet.squad.push_back("Batter Number " + std::to_string(i));
        if (i < 10)
            sheet.fielders.push_back("Fielder Number " + std::to_string(i));
    }
    // There are ten fielders, numbered 0 to 9, so the bowlers are numbers 5 to 9.
    sheet.bowlers.assign(sheet.fielders.end() - 5, sheet.fielders.end());
    sheet.batters = {sheet.squad[0], sheet.squad[1]};
    int striker = 0, other = 1;
    for (int ball = 0; ball < 120; ++ball) {
        // For match 1 the runs go 1, 3, 0, 2, 4 and round again; another match enters the same
        // cycle at its own point.
        BallFacts facts{striker, other, (ball * 7 + match) % 5};
        // Balls 12, 25 and so on up to 116 are wickets. These nine bring in the last of the eleven
        // batters, and the innings still runs its 120 balls.
        if (ball % 13 == 12 && sheet.batters.size() < 11) {
            facts.runs = 0;
            facts.out = Dismissal::Bowled;
            sheet.balls.push_back(facts);
            // The size is read before the push, so it is the index of the next squad member:
            // squad[2] comes in at ball 12 and bats on as striker 2.
            sheet.batters.push_back(sheet.squad[sheet.batters.size()]);
            striker = static_cast<int>(sheet.batters.size()) - 1;
            continue;
        }
        facts.direction = ball % 8;
        sheet.balls.push_back(facts);
        if (Innings::RunsChangeStrike(facts.runs))
            std::swap(striker, other);
    }
    sheet.outcome = InningsOutcome::Lost;
    sheet.endedBy = InningsEnd::OversDone;
    return sheet;
}

std::string ThreeHundredSeasons() {
    std::vector<MatchSheet> matches;
    for (int s = 1; s <= SEASONS; ++s) {
        for (int m = 1; m <= MATCHES; ++m)
            matches.push_back(Kept(s, m));
    }
    // That is 2100 sheets of 120 balls each, 252,000 balls in one text.
    return RecordsCodec::Encode(matches);
}

void BM_RecordsRead300Seasons(benchmark::State& state) {
    // Encoded before the loop, so only the reading is timed.
    const std::string text = ThreeHundredSeasons();
    for (auto _ : state) {
        std::string why;
        benchmark::DoNotOptimize(RecordsCodec::Decode(text, why));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RecordsRead300Seasons)->Unit(benchmark::kMillisecond);

void BM_RecordsScreenOpen300Seasons(benchmark::State& state) {
    const std::string text = ThreeHundredSeasons();
    engine::Engine::Reset();
    RecordsScreen* screen =
        RecordsScreenBuilder::BuildRecords(*RecordsScreenBuilder::BuildScorecard());
    for (auto _ : state) {
        std::string why;
        // Open is handed the list by move, so each pass decodes a new one, and that decoding is
        // part of the measured time.
        auto matches = RecordsCodec::Decode(text, why);
        screen->Open(std::move(*matches), "");
        // Closing the screen and running a frame prepare the next pass and stay out of the time.
        state.PauseTiming();
        screen->Close();
        engine::Engine::Frame(1.0 / 60);
        state.ResumeTiming();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_RecordsScreenOpen300Seasons)->Unit(benchmark::kMillisecond);

}  // namespace
