// The frames of a ball in an auto-simulated match allocate nothing, drawing included, but for
// the few where something happens (run-up, release, stroke, the fielders' reset): a frame that
// builds a string, a list or a callback every time would make every frame of the ball allocate.
#include "tests/allocations/AllocationCounter.h"
#include "tests/e2e/GameSession.h"

#include "engine/camera/SceneRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/null/NullRenderer.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::ScenesManager;

// Balls played first, so that lists and caches have grown to what a ball needs.
constexpr int WARM_UP_BALLS = 2;
constexpr int MEASURED_BALLS = 6;
constexpr int MOST_FRAMES = 20000;
// A ball lasts well over a hundred frames; the ones where something happens are a handful.
constexpr double MOST_ALLOCATING_SHARE = 0.1;

class BallFrameAllocationTest : public testing::Test {
  protected:
    void TearDown() override { scene.Release(null); }

    // The club plays its first run, then walks into the stadium and lets the computer bat.
    bool IntoAnAutoSimulatedMatch() {
        FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
        if (!game.started || !firstRun.Play())
            return false;
        ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
        MatchAutoplay match(*game.driver, [](const std::string&) {});
        if (!match.ContinueLineup())
            return false;
        BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        return bdm && match.TurnOnAutoSimulation(*bdm);
    }

    // One frame, drawn as a window would draw the 3D scene; the allocations it made.
    int64_t Frame() {
        BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        if (bdm && bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen())
            bdm->TeamLineupManagerRef->Continue();
        const int64_t before = allocations::Count();
        game.app->Step();
        null.BeginFrame(540, 960, engine::Viewport{0, 0, 540, 960}, engine::Color{});
        scene.Draw(null, 540.0f / 960.0f);
        null.EndFrame();
        return allocations::Count() - before;
    }

    static int Ball() {
        BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        return bdm ? bdm->BallCount() : -1;
    }

    e2e::GameSession game{e2e::GameSession::FreshFolder("ball-frame-allocations"), 3};
    engine::NullRenderer null;
    engine::SceneRenderer scene;
};

TEST_F(BallFrameAllocationTest, BallsAllocateOnlyWhereSomethingHappens) {
    ASSERT_TRUE(IntoAnAutoSimulatedMatch());
    struct BallFrames {
        int frames = 0;
        std::vector<std::string> allocating;
    };
    std::map<int, BallFrames> balls;
    for (int frame = 0; frame < MOST_FRAMES && Ball() < WARM_UP_BALLS + MEASURED_BALLS; ++frame) {
        const int ball = Ball();
        const int64_t made = Frame();
        if (ball < WARM_UP_BALLS || Ball() != ball)
            continue;
        BallFrames& counted = balls[ball];
        ++counted.frames;
        if (made > 0) {
            counted.allocating.push_back("frame " + std::to_string(counted.frames) + ": " +
                                         std::to_string(made));
        }
    }
    ASSERT_GE(balls.size(), static_cast<size_t>(MEASURED_BALLS - 1)) << "the match stalled";
    for (const auto& [ball, counted] : balls) {
        std::string where;
        for (const std::string& line : counted.allocating)
            where += "\n  " + line;
        EXPECT_LE(static_cast<double>(counted.allocating.size()),
                  MOST_ALLOCATING_SHARE * counted.frames)
            << "ball " << ball << ": " << counted.allocating.size() << " of " << counted.frames
            << " frames allocate:" << where;
    }
}

}  // namespace
