// Whole seasons played through the UI, with a stand-in stadium whose match ends at once: the
// season loop, the match-over screens, the sponsor choice between seasons, the record left in
// the save, the same seed giving the same seasons, and a stuck state or an endless season
// reported.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/SceneCatalog.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/screens/team/TeamReportController.h"
#include "game/season/EventManager.h"
#include "game/season/MatchEventHandler.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/tutorials/TutorialMaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::ScenesManager;
using e2e::GameSession;

// The stadium as far as the end of a match needs it.
void BuildStandInStadium(engine::Scene&) {
    CurtainBuilder::Build(true);
    MatchOverScreenBuilder::Build();
}

void UseStandInStadium() {
    std::vector<engine::SceneDefinition> scenes = SceneCatalog::BuildList();
    for (engine::SceneDefinition& scene : scenes) {
        if (scene.name == ScenesManager::STADIUM_SCENE)
            scene.build = BuildStandInStadium;
    }
    engine::Engine::Scenes().SetBuildList(scenes);
}

// A short innings decided by the seeded randomness; the XI sits out so no one is hurt, and
// scores enough to keep its confidence up.
bool PlayShortInnings(engine::test::UiDriver& driver, std::string& failure) {
    static std::vector<InGamePlayer> lineup;
    if (!driver.RunUntil([] { return engine::FindObjectOfType<EventManager>() != nullptr; }, 5)) {
        failure = "the stand-in stadium has no end-of-match processor";
        return false;
    }
    EventManager* manager = engine::FindObjectOfType<EventManager>();
    lineup.clear();
    for (Player* player : OverseerManager::UserOverseer()->assignedTeam->playingXI) {
        InGamePlayer& copy = lineup.emplace_back();
        copy.Name = player->playerName;
        copy.Performance = player->playerPerformance;
        copy.Confidence = static_cast<int>(player->playerCurrentConfidence);
        copy.MinConfidenceRef = player->GetMinimumValueOfConfidenceRange();
        copy.MaxConfidenceRef = player->GetMaximumValueOfConfidenceRange();
        copy.InjuryLevel = player->injuryLevel;
        copy.TotalRunsMade = 60;
    }
    auto* lineupManager = manager->gameObject()->GetComponent<TeamLineupManager>();
    if (!lineupManager)
        lineupManager = manager->gameObject()->AddComponent<TeamLineupManager>();
    lineupManager->InGamePlayerList.clear();
    for (InGamePlayer& copy : lineup)
        lineupManager->InGamePlayerList.push_back(&copy);
    manager->TRC_Ref->TeamLineupManager = lineupManager;
    const MatchEvent balls[] = {MatchEvent::FourRun, MatchEvent::ZeroRun, MatchEvent::SixRun,
                                MatchEvent::OneRun,  MatchEvent::Out,     MatchEvent::FourRun,
                                MatchEvent::TwoRun};
    int score = 0;
    for (MatchEvent ball : balls) {
        MatchEventHandler::Raise({ball, &lineup[0]});
        score += ball == MatchEvent::Out ? 0 : static_cast<int>(ball);
    }
    const bool won = engine::Random::Range(0, 2) == 1;
    manager->OnMatchEnd(won, score + engine::Random::Range(0, 30),
                        static_cast<int>(std::size(balls)),
                        MatchProgressionRelay::Instance()->FetchMatchTarget());
    return true;
}

// The seasons are played by a club whose menu tutorial is behind it.
void PutTheTutorialBehind() {
    // The stored flag serves whatever reads the preference later; the block below deals with a
    // tutorial object that already exists, which is told directly. Where there is none, the flag
    // is all that is set.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    if (TutorialMaster* tutorial = TutorialMaster::Instance()) {
        tutorial->TutorialCompleted = 1;
        tutorial->DeactivateTutorial();
    }
}

// A fresh club on the stand-in stadium, through its first run, its menu tutorial behind it.
testing::AssertionResult ThroughTheFirstRun(GameSession& game) {
    if (!game.started)
        return testing::AssertionFailure() << "the game did not start";
    UseStandInStadium();
    FirstRunAutoplay first(*game.driver, [](const std::string&) {});
    if (!first.Play())
        return testing::AssertionFailure() << first.Failure();
    PutTheTutorialBehind();
    return testing::AssertionSuccess();
}

// What two runs are compared by. The defaulted equality covers each field, so a single different
// score or result makes the records unequal. Money and fans are kept as the text of their internal
// numbers, so the comparison does not depend on how the screens shorten them.
struct SeasonRecord {
    int seasonNo = 0, matchNo = 0;
    std::vector<int> scores;
    std::vector<bool> results;
    std::string money, fans;
    size_t playingXI = 0;
    bool operator==(const SeasonRecord&) const = default;
};

// Copies the state out of the live relay and the user's overseer, both of which must exist, so it
// has to be called while the session is still running. The record holds values, no pointers, and
// can outlive the game.
SeasonRecord Record() {
    SeasonRecord record;
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    record.seasonNo = relay->SeasonNo;
    record.matchNo = relay->MatchNo;
    for (const Match& match : relay->MatchList) {
        record.scores.push_back(match.PlayerMatchScore);
        record.results.push_back(match.WinStatus);
    }
    Overseer* user = OverseerManager::UserOverseer();
    record.money = user->money.InternalNumber().get_str();
    record.fans = user->fanFollowers.InternalNumber().get_str();
    record.playingXI = user->assignedTeam->playingXI.size();
    return record;
}

// Plays the first run and `seasons` seasons on a fresh club; the lines said along the way.
SeasonRecord PlaySeasons(const std::string& name, int seasons, std::vector<std::string>& lines) {
    GameSession game(GameSession::FreshFolder(name), 3);
    EXPECT_TRUE(ThroughTheFirstRun(game));
    SeasonAutoplay play(
        *game.driver, [&](const std::string& l) { lines.push_back(l); }, &PlayShortInnings);
    EXPECT_TRUE(play.Play(seasons)) << play.Failure();
    EXPECT_EQ(play.SeasonsPlayed(), seasons);
    return Record();
}

TEST(SeasonAutoplayTest, ASeasonRecordsAllSevenResultsAndAsksForTheNextSponsor) {
    std::vector<std::string> lines;
    const SeasonRecord record = PlaySeasons("one-season", 1, lines);
    EXPECT_EQ(record.seasonNo, 1);
    // MatchNo names the next match to play, not the last one played: it starts at 1 and stands at
    // 8 after seven results.
    EXPECT_EQ(record.matchNo, 8);
    ASSERT_EQ(record.scores.size(), 7u);
    // PlaySeasons has ended its session by now, so this checks the stored preference apart from
    // the relay's own field.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::MatchNo), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ReselectSponsor), 1);
    ASSERT_EQ(lines.size(), 8u) << "a line per match and the totals";
    EXPECT_TRUE(lines[0].starts_with("season 1 match 1: ")) << lines[0];
    EXPECT_TRUE(lines[6].starts_with("season 1 match 7: ")) << lines[6];
    EXPECT_NE(lines[0].find("prize 250k"), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[7].starts_with("1 seasons and 7 matches played, game time ")) << lines[7];
    EXPECT_NE(lines[7].find("\u00d7 real time"), std::string::npos);
}

// Each run has a fresh folder of its own, so the second cannot pick up the first one's club; what
// they share is the way the session is started.
TEST(SeasonAutoplayTest, TheSameSeedPlaysTheSameSeason) {
    std::vector<std::string> first, second;
    const SeasonRecord a = PlaySeasons("same-seed-a", 1, first);
    const SeasonRecord b = PlaySeasons("same-seed-b", 1, second);
    EXPECT_EQ(a, b);
    // The last line compares game time with real time, which differs from run to run, so it is
    // taken off both lists before they are compared.
    first.pop_back();
    second.pop_back();
    EXPECT_EQ(first, second) << "every match line but the timing";
}

// Looks for the text at the start of a line, wherever that line stands in the list; an empty list
// gives false.
bool Said(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines) {
        if (line.starts_with(start))
            return true;
    }
    return false;
}

// Between the seasons the full XI must change at the auction before NEXT shows.
TEST(SeasonAutoplayTest, TwoSeasonsPassTheAuctionAndRecordTheSecondTheSameOnEveryRun) {
    std::vector<std::string> first, second;
    const SeasonRecord a = PlaySeasons("two-seasons-a", 2, first);
    EXPECT_EQ(a.seasonNo, 2);
    // Again 8 and seven scores, not 15 and fourteen: the match number and the results start afresh
    // with the second season.
    EXPECT_EQ(a.matchNo, 8);
    EXPECT_EQ(a.scores.size(), 7u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::MatchNo), 8);
    EXPECT_TRUE(Said(first, "auction: releasing "));
    EXPECT_TRUE(Said(first, "auction: buying "));
    EXPECT_TRUE(Said(first, "season 2 match 7: "));
    // The releases and purchases between the seasons must leave the side full again.
    EXPECT_EQ(a.playingXI, static_cast<size_t>(Team::PLAYING_XI_LIMIT));
    const SeasonRecord b = PlaySeasons("two-seasons-b", 2, second);
    EXPECT_EQ(a, b);
    first.pop_back();
    second.pop_back();
    EXPECT_EQ(first, second) << "every line but the timing";
}

TEST(SeasonAutoplayTest, AMatchThatCannotBePlayedStopsTheRunWithItsReason) {
    GameSession game(GameSession::FreshFolder("no-match"), 3);
    ASSERT_TRUE(ThroughTheFirstRun(game));
    std::vector<std::string> lines;
    SeasonAutoplay play(
        *game.driver, [&](const std::string& l) { lines.push_back(l); },
        [](engine::test::UiDriver&, std::string& failure) {
            failure = "the batsman never came out";
            return false;
        });
    EXPECT_FALSE(play.Play(1));
    EXPECT_EQ(play.Failure(), "the batsman never came out");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("0 seasons and 0 matches played")) << lines.back();
}

// The season is set back to its first match before each result, so it never reaches its end.
TEST(SeasonAutoplayTest, ASeasonThatNeverEndsStopsTheRunWithItsReason) {
    GameSession game(GameSession::FreshFolder("endless-season"), 3);
    ASSERT_TRUE(ThroughTheFirstRun(game));
    std::vector<std::string> lines;
    SeasonAutoplay play(
        *game.driver, [&](const std::string& l) { lines.push_back(l); },
        [](engine::test::UiDriver& driver, std::string& failure) {
            MatchProgressionRelay::Instance()->MatchNo = 1;
            return PlayShortInnings(driver, failure);
        });
    EXPECT_FALSE(play.Play(1));
    EXPECT_EQ(play.Failure(),
              "season 1 has not ended after 11 matches, though a season has 7; it stands at "
              "match 2");
    EXPECT_EQ(play.SeasonsPlayed(), 0);
    EXPECT_EQ(play.MatchesPlayed(), 7 + SeasonAutoplay::SEASON_MARGIN_MATCHES + 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("0 seasons and 11 matches played")) << lines.back();
}

TEST(SeasonAutoplayTest, AMatchThatNeverEndsIsReportedAsStuckWithTheStepItWaitedOn) {
    GameSession game(GameSession::FreshFolder("never-ends"), 3);
    ASSERT_TRUE(ThroughTheFirstRun(game));
    SeasonAutoplay play(
        *game.driver, [](const std::string&) {},
        [](engine::test::UiDriver&, std::string&) { return true; });
    EXPECT_FALSE(play.Play(1));
    EXPECT_TRUE(
        play.Failure().starts_with("stuck in S3_Stadium_2 while waiting for the "
                                   "match-over screen"))
        << play.Failure();
}

// A first run left at the auction, its tutorial step stored as one that does not exist: the
// club reads as established with a short XI, which the refusal's AUCTION fills before the
// season is played.
TEST(SeasonAutoplayTest, AShortXIWithAStoredStepThatDoesNotExistIsFilledAtTheAuction) {
    const std::string folder = GameSession::FreshFolder("step-out-of-range");
    {
        GameSession game(folder, 3);
        ASSERT_TRUE(game.started);
        FirstRunAutoplay first(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(first.PlayUntil([&] {
            return game.driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST);
        })) << first.Failure();
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialNum, -1);
        engine::PlayerPrefs::Save();
    }
    GameSession game(folder, 3);
    ASSERT_TRUE(game.started);
    UseStandInStadium();
    std::vector<std::string> lines;
    SeasonAutoplay play(
        *game.driver, [&](const std::string& l) { lines.push_back(l); }, &PlayShortInnings);
    EXPECT_TRUE(play.Play(1)) << play.Failure();
    EXPECT_TRUE(Said(lines, "care: the season screen refused the match for a short XI"));
    EXPECT_TRUE(Said(lines, "auction: buying "));
    EXPECT_EQ(Record().playingXI, static_cast<size_t>(Team::PLAYING_XI_LIMIT));
}

}  // namespace
