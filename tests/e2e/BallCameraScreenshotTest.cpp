// Pictures of struck balls in the air under every camera that follows the ball, in a portrait and
// a landscape window: each must show the ball and more than one colour's worth of ground, stands
// or sky. Every stroke of the auto-simulation is watched through the next camera of the case's
// half in turn, from its contact on, so each camera gets the match's own easing of its lens.
#include "tests/e2e/StadiumWindow.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/SceneRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/CameraManager.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec3;

struct Shape {
    const char* name;
    int width;
    int height;
};

// A window's shape and the half of the ball cameras one case looks through, so the halves of
// the slow windowed match run side by side.
struct Case {
    Shape shape;
    size_t firstCamera;
    const char* cameras;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.shape.name << " " << c.shape.width << "x" << c.shape.height << ", " << c.cameras;
}

// A picture more than this share of one colour shows only grass, only sky or only a stand.
constexpr double MOST_OF_ONE_COLOUR = 0.85;
// How near a pixel must be to the commonest colour to count as it, summed over the channels: a
// sky's gradient or the mown stripes of the grass are one colour to the eye.
constexpr int SAME_COLOUR = 90;
// The moments of a flight: parts of its first, airborne segment.
constexpr std::array<float, 3> MOMENTS{0.3f, 0.6f, 0.9f};
constexpr int STROKES_PER_CAMERA = 2;
constexpr size_t CAMERAS_PER_CASE = 4;

BallDataManager* Controller() {
    return engine::FindObjectOfType<BallDataManager>();
}

std::vector<engine::VirtualCamera*> BallCameras(const CameraManager& cm) {
    std::vector<engine::VirtualCamera*> cameras;
    for (const CameraManager::Camera& camera :
         {cm.PullCamera, cm.CoverDriveCamera, cm.StraightDriveCamera, cm.OffDriveCamera,
          cm.OnDriveCamera, cm.BallTracker, cm.BallTrackerCamLeft, cm.BallTrackerCamRight}) {
        if (camera)
            cameras.push_back(camera.Get());
    }
    return cameras;
}

struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    engine::Viewport view;
};

// The 3D scene as the window draws it now, without the HUD: the picture of the camera alone.
Frame Draw(engine::Application& app, engine::SceneRenderer& scene) {
    engine::Renderer& renderer = app.renderer();
    engine::PixelSize size = app.platform().DrawableSize();
    engine::PixelRect box = app.platform().GetLetterbox().Viewport();
    Frame frame;
    frame.view = {box.x, box.y, box.width, box.height};
    renderer.Invalidate();
    renderer.BeginFrame(size.width, size.height, frame.view, engine::Color::Hex(0x000000));
    scene.Draw(renderer, static_cast<float>(box.width) / static_cast<float>(box.height));
    renderer.EndFrame();
    renderer.ReadPixels(frame.rgba, frame.width, frame.height);
    return frame;
}

// The share of the viewport's pixels near its commonest colour (counted in coarse bins).
double ShareOfOneColour(const Frame& frame) {
    std::vector<int> bins(16 * 16 * 16, 0);
    auto pixel = [&frame](int x, int y) {
        return &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
    };
    auto bin = [](const uint8_t* p) { return (p[0] >> 4) * 256 + (p[1] >> 4) * 16 + (p[2] >> 4); };
    const engine::Viewport& v = frame.view;
    for (int y = v.y; y < v.y + v.h; ++y)
        for (int x = v.x; x < v.x + v.w; ++x)
            ++bins[bin(pixel(x, y))];
    const int common = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    const int centre[3] = {(common / 256) * 16 + 8, (common / 16 % 16) * 16 + 8,
                           (common % 16) * 16 + 8};
    long near = 0;
    for (int y = v.y; y < v.y + v.h; ++y) {
        for (int x = v.x; x < v.x + v.w; ++x) {
            const uint8_t* p = pixel(x, y);
            int d = std::abs(p[0] - centre[0]) + std::abs(p[1] - centre[1]) +
                    std::abs(p[2] - centre[2]);
            near += d <= SAME_COLOUR ? 1 : 0;
        }
    }
    return static_cast<double>(near) / (static_cast<double>(v.w) * v.h);
}

// Where the rig's camera shows a point, in normalised device coordinates; none behind it.
std::optional<engine::Vec2> Project(Vec3 point, float aspect) {
    const engine::CameraRig* rig = engine::CameraRig::Main();
    if (!rig)
        return std::nullopt;
    const engine::Mat4 m = rig->Projection(aspect) * rig->View();
    float x = m.m[0][0] * point.x + m.m[1][0] * point.y + m.m[2][0] * point.z + m.m[3][0];
    float y = m.m[0][1] * point.x + m.m[1][1] * point.y + m.m[2][1] * point.z + m.m[3][1];
    float w = m.m[0][3] * point.x + m.m[1][3] * point.y + m.m[2][3] * point.z + m.m[3][3];
    if (!(w > 0))
        return std::nullopt;
    return engine::Vec2{x / w, y / w};
}

class BallCameraScreenshotTest : public e2e::StadiumWindowTest<Case> {
  protected:
    void SetUp() override {
        Open(std::string("ball-cameras-") + GetParam().shape.name + "-" + GetParam().cameras);
    }
    void TearDown() override {
        if (game)
            scene.Release(game->app->renderer());
        StadiumWindowTest::TearDown();
    }

    void Resize() {
        auto* sdl = dynamic_cast<engine::SdlPlatform*>(&game->app->platform());
        ASSERT_NE(sdl, nullptr);
        SDL_SetWindowSize(sdl->Window(), GetParam().shape.width, GetParam().shape.height);
        game->driver->RunSeconds(0.5);
    }

    // Plays until the next struck ball leaves the bat, answering the lineup after a wicket.
    bool NextStroke(MatchAutoplay& match) {
        auto struck = [] {
            BallDataManager* bdm = Controller();
            return bdm && bdm->BallRef && bdm->BallRef->IsFlying() &&
                   bdm->BallRef->typeOfRoute == TypeOfRoute::BattingStrokeRoute &&
                   bdm->BallRef->routeToGo == 0;
        };
        auto lineupOpen = [] {
            BallDataManager* bdm = Controller();
            return bdm && bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen();
        };
        for (int wait = 0; wait < 40; ++wait) {
            if (!e2e::RunBallByBall(*game, [&] { return struck() || lineupOpen(); }))
                return false;
            if (!lineupOpen())
                return true;
            if (!e2e::ContinueLineupFast(match))
                return false;
        }
        return false;
    }

    // Follows the struck ball through `camera` and looks at it at each moment of its first
    // segment that it is still in the air under that camera.
    void Watch(engine::VirtualCamera* camera, int stroke) {
        BallDataManager* bdm = Controller();
        bdm->CM->SwitchCamera(camera);
        for (float moment : MOMENTS) {
            auto reached = [&] {
                return !bdm->BallRef->IsFlying() || bdm->BallRef->routeToGo > 0 ||
                       bdm->BallRef->tParam >= moment;
            };
            if (!game->driver->RunUntil(reached, 30) || !bdm->BallRef->IsFlying() ||
                bdm->BallRef->routeToGo > 0 || bdm->CM->InSceneActiveCamera != camera)
                return;
            Look(camera, stroke, moment);
        }
    }

    void Look(engine::VirtualCamera* camera, int stroke, float moment) {
        Frame frame = Draw(*game->app, scene);
        const Vec3 ball = Controller()->BallRef->transform()->position();
        std::ostringstream name;
        name << camera->gameObject()->name() << "-" << stroke << "-" << moment;
        engine::Screenshot::WritePng(
            (std::filesystem::path(folder) / (name.str() + ".png")).string(), frame.rgba,
            frame.width, frame.height);
        std::ostringstream at;
        at << name.str() << ", ball at (" << ball.x << ", " << ball.y << ", " << ball.z << ")";
        ++looked;
        EXPECT_LE(ShareOfOneColour(frame), MOST_OF_ONE_COLOUR)
            << at.str() << ": the picture is mostly one colour";
        auto shown = Project(ball, static_cast<float>(frame.view.w) / frame.view.h);
        EXPECT_TRUE(shown && std::abs(shown->x) <= 1 && std::abs(shown->y) <= 1)
            << at.str() << ": the ball is out of the picture";
    }

    engine::SceneRenderer scene;
    int looked = 0;
};

TEST_P(BallCameraScreenshotTest, EveryBallCameraShowsTheBallInItsPlace) {
    Resize();
    LoadStadium();
    MatchAutoplay match(*game->driver, [](const std::string&) {});
    ASSERT_TRUE(e2e::ContinueLineupFast(match));
    ASSERT_TRUE(Controller() && Controller()->CM && match.TurnOnAutoSimulation(*Controller()));
    // At the highest speed, so the balls between strokes come by quickly.
    ASSERT_TRUE(game->driver->Click(StadiumSceneNames::SPEED_BUTTON));
    const std::vector<engine::VirtualCamera*> all = BallCameras(*Controller()->CM);
    ASSERT_EQ(all.size(), 2 * CAMERAS_PER_CASE);
    const auto first = all.begin() + static_cast<std::ptrdiff_t>(GetParam().firstCamera);
    const std::vector<engine::VirtualCamera*> cameras(
        first, first + static_cast<std::ptrdiff_t>(CAMERAS_PER_CASE));
    for (int stroke = 0; stroke < STROKES_PER_CAMERA * static_cast<int>(cameras.size()); ++stroke) {
        ASSERT_TRUE(NextStroke(match)) << "no struck ball came";
        Watch(cameras[static_cast<size_t>(stroke) % cameras.size()], stroke);
        e2e::RunFastUntil(
            *game, [] { return !Controller()->BallRef->IsFlying(); }, 30);
    }
    EXPECT_GT(looked, static_cast<int>(cameras.size()));
}

constexpr Shape PORTRAIT{"portrait", 540, 960};
constexpr Shape LANDSCAPE{"landscape", 1080, 608};

INSTANTIATE_TEST_SUITE_P(Windows, BallCameraScreenshotTest,
                         testing::Values(Case{PORTRAIT, 0, "pull_and_drives"},
                                         Case{PORTRAIT, CAMERAS_PER_CASE, "drive_and_trackers"},
                                         Case{LANDSCAPE, 0, "pull_and_drives"},
                                         Case{LANDSCAPE, CAMERAS_PER_CASE, "drive_and_trackers"}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.shape.name) + "_" + info.param.cameras;
                         });

}  // namespace
