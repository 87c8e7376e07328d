// What start-up spends: the procedural pictures are painted once for the run, however often the
// menu loads, and a run with no sound device makes no sound at all.
#include "tests/e2e/GameSession.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/render/null/NullRenderer.h"
#include "game/ui/SoundLibrary.h"

#include <gtest/gtest.h>

namespace {

using e2e::GameSession;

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

TEST(BootCostTest, LoadingTheMenuAgainPaintsNoPictureAgain) {
    GameSession game(GameSession::FreshFolder("boot-cost-art"));
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(MenuShows(game));
    auto& renderer = static_cast<engine::NullRenderer&>(game.app->renderer());
    const int painted = game.app->textureCache().Count();
    const int textures = renderer.LiveTextureCount();
    const int made = renderer.TexturesCreated();
    EXPECT_GE(painted, 8) << "the flags of the nation choice at least";

    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    ASSERT_TRUE(MenuShows(game));
    EXPECT_EQ(game.app->textureCache().Count(), painted);
    EXPECT_EQ(renderer.TexturesCreated(), made) << "no picture painted again";
    EXPECT_EQ(renderer.LiveTextureCount(), textures) << "and none lost";
}

TEST(BootCostTest, AHeadlessRunMakesNoSoundButKnowsEveryClip) {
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
