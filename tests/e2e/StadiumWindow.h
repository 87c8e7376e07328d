// The game in a real window over a club whose first run was played headless on the same data
// folder, for tests that look at the match's pictures. Skips without a display.
#pragma once

#include "tests/e2e/GameSession.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace e2e {

// While it lives, the window runs several fixed frames to each drawn one: the match plays the
// same, and a wait for a moment far off passes sooner than in real time. A condition is then
// seen only on drawn frames, so a moment that must be caught on its frame is waited for without.
class FastPlay {
  public:
    FastPlay() { engine::Engine::SetPace(FRAMES_PER_DRAWN_FRAME); }
    ~FastPlay() { engine::Engine::SetPace(1); }
    FastPlay(const FastPlay&) = delete;
    FastPlay& operator=(const FastPlay&) = delete;

  private:
    static constexpr int FRAMES_PER_DRAWN_FRAME = 4;
};

inline bool RunFastUntil(GameSession& game, const std::function<bool()>& condition,
                         double timeoutSeconds) {
    FastPlay fast;
    return game.driver->RunUntil(condition, timeoutSeconds);
}

// Through the opening curtain and the coach's card to the lineup, and on past it.
inline bool ContinueLineupFast(MatchAutoplay& match) {
    FastPlay fast;
    return match.ContinueLineup();
}

// A ball in the air, from the bowler's release to where it comes to rest.
inline bool BallInPlay() {
    const BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
    return bdm && bdm->BallRef && bdm->BallRef->IsFlying();
}

// Plays until `stop`, fast between balls and frame by frame from each release until the ball
// comes to rest, so a ball is seen on its frame (a stroke as it leaves the bat). False when
// `stop` did not come within `balls` deliveries.
inline bool RunBallByBall(GameSession& game, const std::function<bool()>& stop, int balls = 60) {
    auto released = [] {
        const BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        return BallInPlay() && bdm->BallRef->typeOfRoute == TypeOfRoute::DeliveryRoute;
    };
    for (int ball = 0; ball < balls; ++ball) {
        if (!RunFastUntil(
                game, [&] { return stop() || released(); }, 300) ||
            !game.driver->RunUntil([&] { return stop() || !BallInPlay(); }, 60))
            return false;
        if (stop())
            return true;
    }
    return false;
}

template <typename Param>
class StadiumWindowTest : public testing::TestWithParam<Param> {
  protected:
    // Plays the first run in a fresh folder named after `name`, then opens the window on it.
    void Open(const std::string& name) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
        folder = GameSession::FreshFolder(name);
        ASSERT_EQ(PlayFirstRun(folder), "");
        FreshEngine();
        engine::LaunchOptions options;
        options.dataDir = folder;
        options.seed = 3;
        options.logLevel = "warning";
        options.screenshotFile = (std::filesystem::path(folder) / "shot.png").string();
        options.screenshotAt = 1e9;
        shotFile = options.screenshotFile;
        auto app = std::make_unique<engine::Application>(options);
        bool initialised = app->Initialise();
        if (!initialised && app->failure() == engine::Application::StartFailure::Screenshot)
            GTEST_SKIP() << "no window could be opened";
        ASSERT_TRUE(initialised);
        std::string error;
        ASSERT_TRUE(Game::Start(*app, error)) << error;
        game = std::make_unique<GameSession>(std::move(app));
    }
    // From the menu the first run left, into the match stadium.
    void LoadStadium() {
        game->driver->RunSeconds(1);
        BrevaneUtils::System::ScenesManager::Instance()->SceneLoader(
            BrevaneUtils::System::ScenesManager::STADIUM_SCENE);
    }
    void TearDown() override {
        game.reset();
        FreshEngine();
    }
    static void FreshEngine() {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
    static std::string PlayFirstRun(const std::string& folder) {
        GameSession session(folder, 3);
        if (!session.started)
            return "the game did not start";
        FirstRunAutoplay firstRun(*session.driver, [](const std::string&) {});
        return firstRun.Play() ? "" : firstRun.Failure();
    }

    std::string folder;
    std::string shotFile;
    std::unique_ptr<GameSession> game;
};

}  // namespace e2e
