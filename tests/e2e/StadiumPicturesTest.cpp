// The ground's pictures at the match's start: a headless run, which draws nothing, paints none of
// them.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/MatchSeason.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"
#include "game/scenes/BoardArt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BrevaneUtils::System::ScenesManager;
using e2e::GameSession;

// The stadium counts as reached once a BallDataManager exists; false means none turned up within
// 60 seconds.
bool InStadium(GameSession& game) {
    return game.driver->RunUntil(
        [] { return engine::FindObjectOfType<BallDataManager>() != nullptr; }, 60);
}

// The boards the club's ground would carry.
BoardDesign ClubBoards() {
    // The test turns this design into a cache key, so it has to match what the ground would use: a
    // different design could give a different key, and the check for its absence would then prove
    // nothing.
    BoardDesign design{
        .home = GameSceneManager::UserNationality(),
        .away = MatchSeason::Opponent(),
        .colours = {.home = GameSceneManager::JerseyOf(GameSceneManager::UserNationality()),
                    .away = GameSceneManager::JerseyOf(MatchSeason::Opponent())}};
    Overseer* user = OverseerManager::UserOverseer();
    // With no sponsor the logo stays unset, which the test asserts against before it trusts the
    // key.
    if (user && user->sponsor) {
        design.logo = user->sponsor->sponsorSprite;
        design.sponsorName = user->sponsor->sponsorName;
    }
    return design;
}

TEST(StadiumPicturesTest, AHeadlessMatchPaintsNoneOfTheGroundsPictures) {
    GameSession game(GameSession::FreshFolder("stadium-pictures"), 3);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    // The data folder starts empty, so the first run has to be played before the stadium loads: it
    // provides the sponsor that ClubBoards reads.
    ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
    ASSERT_TRUE(InStadium(game));
    // Leaves time for anything painted shortly after the manager appears to reach the cache.
    game.driver->RunSeconds(1);
    for (const char* key : {"Sky", "Pitch", "Lamps"})
        EXPECT_FALSE(game.app->textureCache().Contains(key)) << key;
    const BoardDesign boards = ClubBoards();
    ASSERT_TRUE(boards.logo.has_value()) << "the first run signs a sponsor";
    EXPECT_FALSE(game.app->textureCache().Contains(BoardArt::Key(boards)));
}

}  // namespace
