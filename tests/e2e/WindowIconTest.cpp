// The game gives its window the emblem as its icon when it starts, so the title bar and the task
// list show the club's game rather than a generic window.
#include "tests/e2e/GameSession.h"

#include "engine/platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

TEST(WindowIconTest, TheGameSetsItsEmblemAsTheWindowIconAtStart) {
    GameSession game(GameSession::FreshFolder("window-icon"));
    ASSERT_TRUE(game.started);
    const auto& platform = static_cast<const engine::HeadlessPlatform&>(game.app->platform());
    EXPECT_EQ(platform.WindowIconSide(), 128);
}

TEST(WindowIconTest, PixelsThatDoNotFillTheSquareAreRefused) {
    engine::HeadlessPlatform platform;
    platform.SetWindowIcon(std::vector<std::uint8_t>(16 * 16 * 4 - 1), 16);
    EXPECT_EQ(platform.WindowIconSide(), 0);
    platform.SetWindowIcon(std::vector<std::uint8_t>(16 * 16 * 4), 16);
    EXPECT_EQ(platform.WindowIconSide(), 16);
}

}  // namespace
}  // namespace e2e
