// Screenshots of the real window in the match stadium: the intro fly-around, a delivery in flight,
// a stroke under its camera, a catch, the umpire's signal and the match-over screen are drawn as a
// ground with its stands, not a blank or a menu picture. The club comes from a first run played
// headless on the same data folder. The pictures stay in the temporary folder.
#include "tests/e2e/StadiumWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/CameraManager.h"
#include "game/match/Fielder.h"
#include "game/match/FielderManager.h"
#include "game/match/Umpire.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

using e2e::GameSession;

struct Picture {
    double grass = 0;
    double varied = 0;
};

// Shares of grass-green pixels and of pixels unlike their right-hand neighbour (a blank or flat
// picture has almost none). The menu has no green to speak of.
Picture Look(const unsigned char* pixels, int width, int height) {
    long grass = 0, edges = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
            int r = p[0], g = p[1], b = p[2];
            if (g > 70 && g > r + 25 && g > b + 15)
                ++grass;
            if (x + 1 < width) {
                const unsigned char* q = p + 4;
                if (std::abs(r - q[0]) + std::abs(g - q[1]) + std::abs(b - q[2]) > 30)
                    ++edges;
            }
        }
    }
    double all = static_cast<double>(width) * height;
    return {grass / all, edges / all};
}

struct Moment {
    const char* name;
    // Plays from the scene's load to the moment; false when it never came.
    std::function<bool(GameSession&)> reach;
    // The share of the picture that must be ground. The menu measures about 7 % green; a stroke
    // camera that follows the ball into the sky still keeps a fifth of the picture on the
    // ground; the match-over panel leaves only a dimmed rim of it.
    double grass = 0.12;
};

BallDataManager* Controller() {
    return engine::FindObjectOfType<BallDataManager>();
}

bool Intro(GameSession& game) {
    if (!game.driver->RunUntil([] { return Controller() != nullptr; }, 60))
        return false;
    // Past the opening curtain, while the roaming camera circles: in game time, as the window's
    // frames may come slower than the driver counts them.
    const double loaded = engine::Time::timeAsDouble();
    return e2e::RunFastUntil(
        game, [loaded] { return engine::Time::timeAsDouble() > loaded + 3; }, 60);
}

bool Delivery(GameSession& game) {
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    if (!e2e::ContinueLineupFast(match))
        return false;
    return e2e::RunBallByBall(game, [] {
        BallDataManager* bdm = Controller();
        return bdm && bdm->BallRef && bdm->BallRef->IsFlying() &&
               bdm->BallRef->transform()->position().z < 0;
    });
}

// The first stroke that connects, batted by the auto-simulation, under its stroke camera.
bool Stroke(GameSession& game) {
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    if (!e2e::ContinueLineupFast(match) || !Controller() ||
        !match.TurnOnAutoSimulation(*Controller()))
        return false;
    auto underStrokeCamera = [] {
        BallDataManager* bdm = Controller();
        if (!bdm || !bdm->CM || !bdm->BallRef || !bdm->BallRef->IsFlying())
            return false;
        const CameraManager& cm = *bdm->CM;
        for (const auto& [stroke, camera] : cm.BattingStrokeToCameraDict) {
            if (camera == cm.InSceneActiveCamera)
                return true;
        }
        return false;
    };
    if (!e2e::RunBallByBall(game, underStrokeCamera))
        return false;
    game.driver->RunSeconds(0.4);
    return true;
}

bool Caught() {
    BallDataManager* bdm = Controller();
    if (!bdm || !bdm->FM)
        return false;
    for (const auto& fielder : bdm->FM->Fielder_GO_List) {
        const engine::Animator* anim = fielder ? fielder->anim.Get() : nullptr;
        if (anim && anim->GetBool(Fielder::CAUGHT_FLAG))
            return true;
    }
    return false;
}

// Where a struck ball still on its first segment comes down within a fielder's reach, well inside
// the rope (none for a ball that is going out of the ground).
std::optional<engine::Vec3> DropPoint(const BallBezierFollow& ball) {
    const Route2& first = ball.routes.front();
    for (float t = 1; t > ball.tParam; t -= 0.02f) {
        engine::Vec3 p = BallBezierFollow::BezierPoint(first, t);
        engine::Vec3 ground{p.x, 0, p.z};
        if (p.y > 0.6f && p.y < 1.6f && ground.Length() < 55)
            return ground;
    }
    return std::nullopt;
}

// A catch, under the camera the match switched to for the stroke, once it has closed in on the
// fielder holding the ball up. Catches are rare, so a fielder who was not sent after a struck
// ball is stood where it comes down: the match then takes the catch by its own rules.
bool Catch(GameSession& game) {
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    // At the highest speed, so the balls until a fitting one come by quickly.
    if (!e2e::ContinueLineupFast(match) || !Controller() ||
        !match.TurnOnAutoSimulation(*Controller()) ||
        !game.driver->Click(StadiumSceneNames::SPEED_BUTTON))
        return false;
    auto struck = [] {
        BallDataManager* bdm = Controller();
        return bdm && bdm->BallRef && bdm->BallRef->IsFlying() &&
               bdm->BallRef->typeOfRoute == TypeOfRoute::BattingStrokeRoute &&
               bdm->BallRef->routeToGo == 0 && bdm->BallRef->tParam < 0.3f;
    };
    auto lineupOpen = [] {
        BallDataManager* bdm = Controller();
        return bdm && bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen();
    };
    for (int ball = 0; ball < 24; ++ball) {
        if (!e2e::RunBallByBall(game, [&] { return struck() || lineupOpen(); }))
            return false;
        if (lineupOpen()) {
            if (!e2e::ContinueLineupFast(match))
                return false;
            continue;
        }
        BallDataManager* bdm = Controller();
        std::optional<engine::Vec3> drop = DropPoint(*bdm->BallRef);
        if (!drop) {
            e2e::RunFastUntil(
                game, [&] { return !struck(); }, 60);
            continue;
        }
        for (const auto& fielder : bdm->FM->Fielder_GO_List) {
            bool chasing = false;
            for (const auto& active : bdm->FM->ActiveFielders)
                chasing = chasing || active == fielder;
            if (!fielder || chasing)
                continue;
            fielder->transform()->SetPosition(*drop);
            fielder->fs = FielderStratergy::Catch;
            break;
        }
        if (!game.driver->RunUntil(Caught, 30))
            return false;
        // The camera closes in on the catch over the next moments (of game time: the window's
        // frames may come slower than the driver counts them).
        const double caught = engine::Time::timeAsDouble();
        return game.driver->RunUntil(
                   [caught] { return engine::Time::timeAsDouble() > caught + 1.2; }, 30) &&
               Caught();
    }
    return false;
}

const engine::Animator* UmpireAnimator() {
    BallDataManager* bdm = Controller();
    return bdm && bdm->Umpire && bdm->Umpire->animHandler ? bdm->Umpire->animHandler->anim.Get()
                                                          : nullptr;
}

// The umpire's camera on his signal for a four, a six or a wicket, the balls batted by hand with
// the first live button.
bool UmpireSignal(GameSession& game) {
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    if (!e2e::ContinueLineupFast(match))
        return false;
    auto signalling = [] {
        BallDataManager* bdm = Controller();
        const engine::Animator* anim = UmpireAnimator();
        if (!bdm || !bdm->CM || !anim || bdm->CM->InSceneActiveCamera != bdm->UmpireCam)
            return false;
        const std::string& clip = anim->CurrentClipName();
        return (clip == "Out" || clip == "Four" || clip == "Six") && anim->ClipTime() > 0.6f;
    };
    for (int ball = 0; ball < 60; ++ball) {
        BallDataManager* bdm = Controller();
        if (!bdm)
            return false;
        const int before = bdm->BallCount();
        auto shotOpen = [bdm] { return bdm->Swipable() && !bdm->LiveButtons().empty(); };
        if (!e2e::RunFastUntil(
                game, [&] { return signalling() || shotOpen(); }, 120))
            return false;
        if (signalling())
            return true;
        game.driver->Click(bdm->LiveButtons().front()->gameObject()->name());
        bool ended = game.driver->RunUntil(
            [&] {
                return signalling() || bdm->BallCount() != before ||
                       (bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen());
            },
            120);
        if (!ended)
            return false;
        if (signalling())
            return true;
        if (bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen() &&
            !e2e::ContinueLineupFast(match))
            return false;
    }
    return false;
}

// The match-over screen over the ground, the chase won on the first ball: the target is given as
// already reached, so the innings ends at the next ball.
bool MatchOver(GameSession& game) {
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    if (!e2e::ContinueLineupFast(match) || !Controller() ||
        !match.TurnOnAutoSimulation(*Controller()))
        return false;
    BallDataManager* bdm = Controller();
    Innings won = bdm->CurrentInnings();
    won.ScoreRuns(won.Target() - won.Runs());
    bdm->StartInnings(won);
    if (!e2e::RunFastUntil(
            game, [&game] { return game.driver->IsVisible(MatchOverScreenNames::SCREEN); }, 120))
        return false;
    game.driver->RunSeconds(1.5);
    return true;
}

// Each moment is drawn in a window opened on a fresh engine over the club of a first run.
class StadiumScreenshotTest : public e2e::StadiumWindowTest<Moment> {
  protected:
    void SetUp() override { Open(std::string("stadium-shot-") + GetParam().name); }
};

TEST_P(StadiumScreenshotTest, TheMatchIsDrawnAsAGroundWithItsStands) {
    const Moment& moment = GetParam();
    LoadStadium();
    ASSERT_TRUE(moment.reach(*game)) << moment.name << " never came";
    game->app->ScreenshotNow();
    // The picture is taken on the next drawn frame, which a busy machine may not draw at once.
    game->driver->RunUntil([this] { return std::filesystem::exists(shotFile); }, 2);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shotFile.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << shotFile;
    Picture look = Look(pixels, width, height);
    stbi_image_free(pixels);
    EXPECT_GT(look.grass, moment.grass) << "too little of the ground is on screen";
    EXPECT_GT(look.varied, 0.01) << "a flat picture";
}

INSTANTIATE_TEST_SUITE_P(Stadium, StadiumScreenshotTest,
                         testing::Values(Moment{"intro", Intro}, Moment{"delivery", Delivery},
                                         Moment{"stroke", Stroke}, Moment{"catch", Catch},
                                         Moment{"umpire_signal", UmpireSignal},
                                         Moment{"match_over", MatchOver, 0.02}),
                         [](const testing::TestParamInfo<Moment>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
