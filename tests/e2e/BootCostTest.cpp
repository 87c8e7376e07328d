// What start-up spends: in a window the procedural pictures are painted once for the run, however
// often the menu loads (and while the splash plays, so the menu opens at once); a headless run
// paints none, and with no sound device makes no sound at all.
#include "tests/e2e/GameSession.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/scenes/MenuWarmUp.h"
#include "game/ui/ArtCanvas.h"
#include "game/ui/SoundLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using e2e::GameSession;

bool InMenu() {
    engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == "Menu";
}

// Pictures painted by the time the menu loads, and by the time it has opened.
struct Painted {
    int beforeMenu = -1;
    int inMenu = -1;
};

Painted PaintedAroundTheMenuLoad(GameSession& game) {
    Painted painted;
    for (int frame = 0; frame < 3000 && !InMenu(); ++frame) {
        painted.beforeMenu = game.app->textureCache().Count();
        game.driver->Step();
    }
    if (InMenu()) {
        game.driver->Step(60);
        painted.inMenu = game.app->textureCache().Count();
    }
    return painted;
}

// Holds the splash (its waits run on scaled time) until the warm-up is through, however slow
// the machine is; true when there was a warm-up to wait for.
bool WaitForTheWarmUp(GameSession& game) {
    engine::Time::SetTimeScale(0);
    bool found = false;
    for (int frame = 0; frame < 600; ++frame) {
        MenuWarmUp* warmUp = engine::FindObjectOfType<MenuWarmUp>();
        found = found || warmUp;
        if (!warmUp || warmUp->Remaining() == 0)
            break;
        game.driver->Step();
    }
    engine::Time::SetTimeScale(1);
    return found;
}

// The menu is in and its first screen (the nation choice, on a first run) has opened.
bool MenuShows(GameSession& game) {
    bool arrived = game.driver->RunUntil(
        [] {
            engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
            return scene && scene->name() == "Menu";
        },
        30);
    game.driver->Step(120);
    return arrived;
}

// A game in a window of its own; none where no window can be opened.
std::unique_ptr<GameSession> WindowedGame(const std::string& folder) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return nullptr;
    engine::LaunchOptions options;
    options.dataDir = GameSession::FreshFolder(folder);
    options.logLevel = "warning";
    auto app = std::make_unique<engine::Application>(options);
    if (!app->Initialise() || app->IsHeadless())
        return nullptr;
    std::string error;
    if (!Game::Start(*app, error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    return std::make_unique<GameSession>(std::move(app));
}

// A windowed start builds its own application, so every test starts from cleared assets and UI,
// as a session does.
class BootCostTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
};

TEST_F(BootCostTest, LoadingTheMenuAgainPaintsNoPictureAgain) {
    std::unique_ptr<GameSession> game = WindowedGame("boot-cost-art");
    if (!game)
        GTEST_SKIP() << "no window on a display";
    ASSERT_TRUE(MenuShows(*game));
    const int painted = game->app->textureCache().Count();
    EXPECT_GE(painted, 8) << "the flags of the nation choice at least";

    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    ASSERT_TRUE(MenuShows(*game));
    EXPECT_EQ(game->app->textureCache().Count(), painted) << "no picture painted again";
}

TEST_F(BootCostTest, AWindowPaintsTheMenusPicturesWhileTheSplashPlays) {
    std::unique_ptr<GameSession> game = WindowedGame("boot-cost-window");
    if (!game)
        GTEST_SKIP() << "no window on a display";
    game->driver->Step();
    ASSERT_TRUE(WaitForTheWarmUp(*game));
    Painted painted = PaintedAroundTheMenuLoad(*game);
    EXPECT_GE(painted.beforeMenu, 16) << "every flag, both shapes, before the curtain";
    EXPECT_EQ(painted.inMenu, painted.beforeMenu) << "the menu paints nothing of its own";
}

TEST_F(BootCostTest, AHeadlessRunPaintsNoPictureAndShowsEachFallback) {
    GameSession game(GameSession::FreshFolder("boot-cost-headless"));
    ASSERT_TRUE(game.started);
    Painted painted = PaintedAroundTheMenuLoad(game);
    EXPECT_EQ(painted.beforeMenu, 0);
    EXPECT_EQ(painted.inMenu, 0);
    bool asked = false;
    const engine::Sprite flag = ArtCanvas::RunSprite("Probe flag", "Probe flag",
                                                     engine::Color(0.2f, 0.4f, 0.6f, 1), 0, [&] {
                                                         asked = true;
                                                         return ArtCanvas(4, 4, 4);
                                                     });
    EXPECT_FALSE(asked) << "nothing painted that no one sees";
    EXPECT_FALSE(flag.texture.IsValid());
    EXPECT_EQ(flag.fill, engine::Color(0.2f, 0.4f, 0.6f, 1)) << "the fallback stands in";
}

TEST_F(BootCostTest, AHeadlessRunMakesNoSoundButKnowsEveryClip) {
    GameSession game(GameSession::FreshFolder("boot-cost-sound"));
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(MenuShows(game));
    auto& audio = static_cast<engine::NullAudio&>(game.app->audio());
    SoundLibrary* library = SoundLibrary::ForCurrentDevice();
    ASSERT_NE(library, nullptr);
    engine::ClipId music = library->Get("MenuMusic");
    EXPECT_EQ(audio.ClipName(music), "MenuMusic");
    EXPECT_EQ(audio.LoadedSamples(), 0u);
    engine::VoiceId click = audio.Play(library->Get("ButtonClick"));
    EXPECT_TRUE(audio.IsPlaying(click));
    audio.Advance(0.5f);
    EXPECT_FALSE(audio.IsPlaying(click)) << "a one-shot still ends after its length";
}

}  // namespace
