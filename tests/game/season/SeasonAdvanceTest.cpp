// A result moves the season on by one match, won or lost, and the seventh ends it: the launch
// flags then send the club to the sponsor choice.
#include "tests/game/season/SeasonAt.h"
#include "tests/support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/SeasonAdvance.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

struct OverCase {
    int matchNo, maxMatches;
    bool over;
};

// The last match still counts as in progress: 7 of 7 is not over, 8 of 7 is, and so is 9. The rows
// with 3 matches show that the limit comes from the argument and is not a fixed seven.
TEST(SeasonOverTest, InProgressThroughTheLastMatchAndOverPastIt) {
    const OverCase cases[] = {{1, 7, false}, {7, 7, false}, {8, 7, true},
                              {9, 7, true},  {3, 3, false}, {4, 3, true}};
    for (const OverCase& c : cases)
        EXPECT_EQ(SeasonAdvance::IsSeasonOver(c.matchNo, c.maxMatches), c.over)
            << c.matchNo << " of " << c.maxMatches;
}

class SeasonAdvanceTest : public testing::Test {
  protected:
    // The engine is reset first so that no objects from an earlier test remain, and the
    // preferences open in this test's own folder. The relay and the flags live on the boot object,
    // so the pointers are not to be used after TearDown.
    void SetUp() override {
        engine::Engine::Reset();
        PlayerPrefs::Open(folder.Path());
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        relay = boot->AddComponent<MatchProgressionRelay>();
        flags = boot->AddComponent<GlobalDefines>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The fixture targets stay at 0, since no check here reads them.
    void AtMatch(int matchNo) { season_test::PutSeasonAt(*relay, 2, matchNo, false); }

    test_support::TempFolder folder;
    MatchProgressionRelay* relay = nullptr;
    GlobalDefines* flags = nullptr;
};

TEST_F(SeasonAdvanceTest, TheSeasonIsInProgressAtMatchSevenOfSevenAndOverAtEight) {
    AtMatch(7);
    EXPECT_TRUE(relay->IsSeasonInProgress());
    AtMatch(8);
    EXPECT_FALSE(relay->IsSeasonInProgress());
}

TEST_F(SeasonAdvanceTest, AResultBeforeTheLastMovesOnAndKeepsTheMenu) {
    AtMatch(6);
    const SeasonAdvance::Outcome outcome = SeasonAdvance::RecordResult(*relay, flags, 31, false);
    EXPECT_TRUE(outcome.recorded);
    EXPECT_FALSE(outcome.seasonOver);
    EXPECT_EQ(relay->MatchNo, 7);
    // MatchNo counts from 1 and MatchList from 0, so match 6 is entry 5. The result lands there
    // while MatchNo moves on to 7.
    EXPECT_EQ(relay->MatchList[5].PlayerMatchScore, 31);
    EXPECT_FALSE(relay->MatchList[5].WinStatus);
    EXPECT_TRUE(flags->launchMenuSceneFromMainMenu);
    EXPECT_FALSE(flags->launchMenuSceneFromSponsorSelect);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ReselectSponsor, 0), 0);
}

TEST_F(SeasonAdvanceTest, TheSeventhResultEndsTheSeasonAndAsksForASponsor) {
    AtMatch(7);
    const SeasonAdvance::Outcome outcome = SeasonAdvance::RecordResult(*relay, flags, 50, true);
    EXPECT_TRUE(outcome.recorded);
    EXPECT_TRUE(outcome.seasonOver);
    // MatchNo goes to 8, one past the list, and that ends the season; the launch flags trade
    // places and the stored preference is set along with them.
    EXPECT_EQ(relay->MatchNo, 8);
    EXPECT_TRUE(relay->MatchList[6].WinStatus);
    EXPECT_FALSE(flags->launchMenuSceneFromMainMenu);
    EXPECT_TRUE(flags->launchMenuSceneFromSponsorSelect);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ReselectSponsor, 0), 1);
}

TEST_F(SeasonAdvanceTest, AnEndedSeasonRecordsNothingAndChangesNoFlag) {
    AtMatch(8);
    // Set beforehand so that a change to the flag would show. The result passed in is a win with
    // 50 runs, the same one that match seven records.
    flags->launchMenuSceneFromMainMenu = true;
    const SeasonAdvance::Outcome outcome = SeasonAdvance::RecordResult(*relay, flags, 50, true);
    EXPECT_FALSE(outcome.recorded);
    EXPECT_EQ(relay->MatchNo, 8);
    EXPECT_TRUE(flags->launchMenuSceneFromMainMenu);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ReselectSponsor, 0), 0);
}

}  // namespace
