// The match headless: one frame of an auto-simulated innings (game and engine together), a
// whole innings played through the UI, the route building of one struck ball, and one ball's
// laws with and without the scorecard kept beside them.
#include "bench/game/HeadlessClub.h"

#include "engine/core/Engine.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/season/ScorecardRecorder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using BrevaneUtils::System::ScenesManager;

// A headless club standing in the stadium's lineup window.
struct HeadlessMatch : HeadlessClub {
    // Callers must check `ready` before using the match. It stays true only if the club came up
    // and the lineup's continue button then showed within the limit given to RunUntil.
    explicit HeadlessMatch(const std::string& name) : HeadlessClub(name) {
        // The base constructor can leave the club not ready, so the scene is loaded only after
        // this check.
        if (!ready)
            return;
        ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
        ready = driver->RunUntil(
            [this] { return driver->IsVisible(StadiumSceneNames::LINEUP_CONTINUE); }, 60);
    }
};

void BM_AutoSimulatedMatchFrame(benchmark::State& state) {
    HeadlessMatch match("frame");
    if (!match.ready) {
        state.SkipWithError("no stadium");
        return;
    }
    // Leaving the lineup and switching auto-simulation on happen before the loop, so neither
    // counts towards the frame time.
    match.driver->Click(StadiumSceneNames::LINEUP_CONTINUE);
    match.driver->Click(StadiumSceneNames::AUTO_TOGGLE);
    for (auto _ : state) {
        // Looked up afresh every frame and allowed to be missing. An open lineup window is
        // answered before the step, so the innings keeps moving while frames are measured.
        BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        if (bdm && bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen())
            bdm->TeamLineupManagerRef->Continue();
        match.app->Step();
    }
}
// The fixed count makes each run cover the same number of frames, whatever the machine's speed.
BENCHMARK(BM_AutoSimulatedMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_WholeAutoSimulatedMatch(benchmark::State& state) {
    for (auto _ : state) {
        // Building the club and loading the stadium are kept off the clock, so only the play
        // itself is timed.
        state.PauseTiming();
        auto match = std::make_unique<HeadlessMatch>("whole");
        state.ResumeTiming();
        MatchAutoplay play(*match->driver, [](const std::string&) {});
        if (!match->ready || !play.Play(0)) {
            state.SkipWithError("the match did not finish");
            return;
        }
        // The match is destroyed here, not at the end of the scope, so that its teardown falls
        // inside the pause.
        state.PauseTiming();
        match.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeAutoSimulatedMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StrokeRouteMaths(benchmark::State& state) {
    Route2 segments[6];
    for (auto _ : state) {
        BallRouteGenerator2::SetSegment(segments[0], {0, 0.3f, -9}, {20, 0.3f, 30}, 50);
        // Each segment starts at the last one's end point and heads for the bounce worked out from
        // that segment's two ends. The last argument halves each time: 50 / 4 = 12.5 for k = 1,
        // then 6.25, down to about 0.78.
        for (int k = 1; k < 6; ++k) {
            engine::Vec3 s = segments[k - 1].controlPoints[0];
            engine::Vec3 p = segments[k - 1].controlPoints[2];
            BallRouteGenerator2::SetSegment(segments[k], p, BallRouteGenerator2::NextBounce(s, p),
                                            50.0f / static_cast<float>(2 << k));
        }
        // Takes 50 points, going round the six segments while the curve parameter climbs from 0 to
        // 0.98; step 7 reads segment 1 at 0.14.
        for (int step = 0; step < 50; ++step)
            benchmark::DoNotOptimize(
                BallBezierFollow::BezierPoint(segments[step % 6], 0.02f * step));
    }
}
BENCHMARK(BM_StrokeRouteMaths);

// One ball of a twenty-over chase as the controller drives the innings: runs, the strike, the
// count, and the word of each change to whoever listens. With `keepCard` the scorecard listens.
void InningsBalls(benchmark::State& state, bool keepCard) {
    ScorecardRecorder recorder;
    MatchSheet header;
    header.bowlers = {"A", "B", "C", "D", "E"};
    Innings innings;
    int ball = 0;
    for (auto _ : state) {
        if (ball % 120 == 0) {
            innings = Innings(1000, {});
            innings.SetPair({0, "Ash"}, BatterId{1, "Bo"});
            if (keepCard)
                recorder.Start(header);
        }
        const int runs = ball % 7 == 5 ? 4 : ball % 3;
        innings.ScoreRuns(runs);
        if (keepCard) {
            recorder.NoteStroke(ball % 8);
            recorder.Observe(innings);
        }
        if (Innings::RunsChangeStrike(runs))
            innings.ChangeStrike();
        innings.CountBall();
        if (keepCard)
            recorder.Observe(innings);
        benchmark::DoNotOptimize(innings.Runs());
        ++ball;
    }
}

void BM_InningsBall(benchmark::State& state) {
    InningsBalls(state, false);
}
BENCHMARK(BM_InningsBall);

void BM_InningsBallWithScorecard(benchmark::State& state) {
    InningsBalls(state, true);
}
BENCHMARK(BM_InningsBallWithScorecard);

}  // namespace
