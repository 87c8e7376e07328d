// The shipped menu tutorial walked with the hooks the screens call, in the order of a first run:
// nation, sponsor, auction, practice session, business, then merchandise and campaigns.
#include "tests/game/tutorials/TutorialFixture.h"

#include "game/framework/GameAssets.h"

namespace tutorial_test {
namespace {

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

class TutorialFirstRunTest : public TutorialFixture {
  protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        std::string error;
        ASSERT_TRUE(
            TutorialScript::Read(GameAssets::Folder() + "/" + TutorialScript::FILE, script, error))
            << error;
    }
    const std::string& FirstLine(int step) const {
        return script.steps[static_cast<size_t>(step)].entries.front().TutorialText.front();
    }
    const std::string& LastLine(int step) const {
        return script.steps[static_cast<size_t>(step)].entries.back().TutorialText.back();
    }
    // Taps until the card shows the step's last line (or the overlay goes down).
    void TapToLastLine(int step) {
        for (int i = 0; i < 12 && !CardText().empty() && CardText() != LastLine(step); ++i)
            Tap();
    }
    // What a screen does when its step's action is done.
    void ActionDone() {
        Master()->OnRightResponse();
        Master()->IncrementTutorialNum();
        driver->Step(1);
    }
    int StoredStep() const { return PlayerPrefs::GetInt(Keys::TutorialNum); }
};

TEST_F(TutorialFirstRunTest, TheStepsFollowTheFirstRunAcrossTheRestarts) {
    LoadMenu();
    EXPECT_EQ(CardText(), FirstLine(0));
    TapToLastLine(0);
    ActionDone();  // a nation is confirmed
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_EQ(CardText(), FirstLine(1));
    TapToLastLine(1);
    Tap();  // the last tap is the press on ACCEPT
    EXPECT_EQ(CardText(), "");
    Master()->IncrementTutorialNumWithoutActivatingTutorial();  // the sponsor is signed
    EXPECT_EQ(StoredStep(), 2);
    EXPECT_EQ(CardText(), "");
    Master()->ActivateTutorial();  // the auction's reveal has ended
    EXPECT_EQ(CardText(), FirstLine(2));

    Master()->RecordMatchEnd();  // back from the practice session
    LoadMenu();
    EXPECT_EQ(StoredStep(), 5);
    EXPECT_EQ(CardText(), FirstLine(5));
    EXPECT_TRUE(driver->Find("NavBar")->activeSelf());
    TapToLastLine(5);
    ActionDone();  // a business is launched
    EXPECT_EQ(StoredStep(), 6);

    LoadMenu();
    ActionDone();  // a merchandise item is launched
    EXPECT_EQ(StoredStep(), 7);
    Master()->OnRightResponse();  // a campaign is bought
    Master()->SaveTutorialCompletionStatus(SceneTutorialData::MenuData);
    Master()->IncrementTutorialNum();
    EXPECT_EQ(StoredStep(), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialCompletedKey), 1);

    LoadMenu();
    EXPECT_EQ(CardText(), "");
    EXPECT_EQ(Master()->TutorialCompleted, 1);
}

}  // namespace
}  // namespace tutorial_test
