// The team report waits for the end of match to say it is due: then it lays out a card per
// player and writes the match to the saved players; while disabled it hears nothing.
#include "tests/game/roster/ClubFixture.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/screens/team/TeamReportController.h"
#include "game/screens/team/TeamReportElement.h"
#include "game/season/EventManager.h"

namespace {

// Builds the match over scene around a full XI and takes the report from the event manager, so the
// tests can raise teamReportDue themselves without playing a match.
class TeamReportScreenTest : public roster_test::ClubFixture {
  protected:
    void SetUp() override {
        ClubFixture::SetUp();
        // Points the preferences at a temporary folder before the scene is built, so that what the
        // report saves stays out of the real ones.
        engine::PlayerPrefs::Open(folder.Path());
        for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i)
            team.TransferFromAvailableRosterToPlayingXI(AddPlayer(40));
        manager = MatchOverScreenBuilder::Build();
        report = manager->TRC_Ref.Get();
    }

    test_support::TempFolder folder;
    EventManager* manager = nullptr;
    TeamReportController* report = nullptr;
};

TEST_F(TeamReportScreenTest, TheEndOfMatchSaysWhenTheReportIsDue) {
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Cards().empty()) << "nothing before the end of match says so";
    // Read before the event, because the report itself changes the confidence. The cache must hold
    // this earlier value, cut to a whole number.
    const float before = team.playingXI[4]->playerCurrentConfidence;
    manager->teamReportDue.Invoke();
    ASSERT_EQ(report->Cards().size(), static_cast<size_t>(Team::PLAYING_XI_LIMIT));
    EXPECT_EQ(report->Cards()[4]->PlayerNameText->text, team.playingXI[4]->playerName);
    EXPECT_EQ(report->CacheConfidenceDataList.size(), static_cast<size_t>(Team::PLAYING_XI_LIMIT));
    EXPECT_EQ(report->CacheConfidenceDataList[4], static_cast<int>(before));
    EXPECT_NE(team.playingXI[4]->playerCurrentConfidence, before)
        << "a player who did not bat loses a point, or more when hurt";
}

// An event raised while the report is disabled makes no cards. After enabling, a fresh event is
// needed, and it yields one set of cards, not two.
TEST_F(TeamReportScreenTest, ADisabledReportHearsNothing) {
    report->SetEnabled(false);
    manager->teamReportDue.Invoke();
    EXPECT_TRUE(report->Cards().empty());
    report->SetEnabled(true);
    manager->teamReportDue.Invoke();
    EXPECT_EQ(report->Cards().size(), static_cast<size_t>(Team::PLAYING_XI_LIMIT));
}

}  // namespace
