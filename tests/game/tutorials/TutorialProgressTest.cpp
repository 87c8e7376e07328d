// The tutorial's progress: which step a start shows, how the steps move on, and what the
// preference keys hold.
#include "tests/game/tutorials/TutorialFixture.h"
#include "tests/support/RowName.h"

namespace tutorial_test {
namespace {

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

// Drives the tutorial master through a loaded scene and checks it from three sides: its own
// fields, the stored preference keys and what the screen shows. Order matters: a test that needs
// stored progress writes the keys first, then loads the scene whose start reads them, and only
// then asks for Master(). The parameterised suites derive from this fixture and run one body over
// a table of rows. The helpers here rely on child k of the master's object being step k.
class TutorialProgressTest : public TutorialFixture {
  protected:
    bool ChildShown(int k) const { return Master()->gameObject()->GetChild(k)->activeSelf(); }
    bool NavShown() const { return driver->Find("NavBar")->activeSelf(); }
};

TEST_F(TutorialProgressTest, AFreshInstallShowsStepZeroWithoutTheNavigationBar) {
    LoadMenu();
    EXPECT_EQ(CardText(), "step0 line");
    EXPECT_FALSE(NavShown());
    // An absent key and a stored zero are different states, so the key's presence is asserted
    // before its value is compared with 0.
    ASSERT_TRUE(PlayerPrefs::HasKey(Keys::TutorialNum));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), 0);
    // On a fresh install the completion key is absent, not stored as 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::TutorialCompletedKey));
}

struct ResumeCase {
    int stored;
    bool navigationBar;
};

// WithParamInterface is added here because the fixture already brings in testing::Test;
// TestWithParam would add a second copy of that base.
class TutorialResumeTest : public TutorialProgressTest,
                           public testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResumeTest, AStartResumesAtTheStoredStepWithItsFirstLine) {
    PlayerPrefs::SetInt(Keys::TutorialNum, GetParam().stored);
    LoadMenu();
    EXPECT_EQ(Master()->TutorialNum, GetParam().stored);
    EXPECT_TRUE(ChildShown(GetParam().stored));
    EXPECT_EQ(CardText(), "step" + std::to_string(GetParam().stored) + " line");
    EXPECT_EQ(NavShown(), GetParam().navigationBar);
}

// The rows sit on both sides of the change: at steps 0 and 2 the bar is hidden, from step 3 on it
// is shown.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialResumeTest,
                         testing::Values(ResumeCase{0, false}, ResumeCase{2, false},
                                         ResumeCase{3, true}, ResumeCase{5, true},
                                         ResumeCase{7, true}),
                         [](const auto& info) {
                             return test_support::RowName("Stored", info.param.stored);
                         });

// A stored step below the first shows no step and leaves the navigation bar, the way on.
TEST_F(TutorialProgressTest, AStoredStepBelowTheFirstKeepsTheNavigationBar) {
    // Child indices start at 0, so -1 matches no step object and the loop below must find all of
    // them off.
    PlayerPrefs::SetInt(Keys::TutorialNum, -1);
    LoadMenu();
    for (int k = 0; k < static_cast<int>(Master()->gameObject()->childCount()); ++k)
        EXPECT_FALSE(ChildShown(k)) << k;
    EXPECT_TRUE(NavShown());
}

struct StepCase {
    const char* name;
    int start;
    // A plain function pointer, so a row can hold only a lambda without captures; everything the
    // operation needs comes in through the master.
    void (*operation)(TutorialMaster&);
    // Expected in both the master's field and the stored key, so a row fails if the two drift
    // apart.
    int step;
    // The step object that shows afterwards, and whether the overlay is up.
    int shownChild;
    bool showing;
};

// GoogleTest prints a failing row through this operator; without it the struct would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const StepCase& c) {
    return out << c.name;
}

class TutorialStepTest : public TutorialProgressTest,
                         public testing::WithParamInterface<StepCase> {};

TEST_P(TutorialStepTest, AnOperationMovesTheStepAndStoresIt) {
    PlayerPrefs::SetInt(Keys::TutorialNum, GetParam().start);
    LoadMenu();
    // The overlay is taken down first, so a row that expects it to show can pass only if the
    // operation itself brought it up.
    Master()->DeactivateTutorial();
    GetParam().operation(*Master());
    driver->Step(1);
    EXPECT_EQ(Master()->TutorialNum, GetParam().step);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), GetParam().step);
    EXPECT_TRUE(ChildShown(GetParam().shownChild));
    EXPECT_EQ(Master()->IsTutorialShowing(), GetParam().showing);
}

// The third row is the one where number and picture part: from step 4 the number becomes 5, yet
// child 4 is still the one shown. The first row goes from 0 to 1 with the overlay up, the second
// from 1 to 2 with it down. The row names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, TutorialStepTest,
    testing::Values(StepCase{"IncrementShowsTheNextStep", 0,
                             [](TutorialMaster& m) { m.IncrementTutorialNum(); }, 1, 1, true},
                    StepCase{"IncrementWithoutActivatingPreparesTheStepUnseen", 1,
                             [](TutorialMaster& m) {
                                 m.IncrementTutorialNumWithoutActivatingTutorial();
                             },
                             2, 2, false},
                    StepCase{"JustIncreaseMovesOnlyTheNumber", 4,
                             [](TutorialMaster& m) { m.JustIncreaseTutorialNum(); }, 5, 4, false},
                    StepCase{"ARightResponseStaysOnTheStep", 3,
                             [](TutorialMaster& m) { m.OnRightResponse(); }, 3, 3, false}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(TutorialProgressTest, TheStepPreparedUnseenShowsItsLineWhenTheOverlayReturns) {
    PlayerPrefs::SetInt(Keys::TutorialNum, 1);
    LoadMenu();
    Master()->DeactivateTutorial();
    Master()->IncrementTutorialNumWithoutActivatingTutorial();
    EXPECT_FALSE(Tap()) << "nothing dims the screen meanwhile";
    // The number already went from 1 to 2 while the overlay was down, so activating only has to
    // show the step; it must not advance again to 3.
    Master()->ActivateTutorial();
    EXPECT_EQ(CardText(), "step2 line");
}

TEST_F(TutorialProgressTest, QuittingDuringTheAuctionResumesAtStepTwo) {
    PlayerPrefs::SetInt(Keys::TutorialNum, 1);
    LoadMenu();
    Master()->IncrementTutorialNumWithoutActivatingTutorial();
    // Nothing is saved explicitly between the two loads, so the 2 found afterwards must have been
    // stored by the increment itself.
    LoadMenu();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), 2);
    EXPECT_EQ(Master()->TutorialNum, 2);
    EXPECT_EQ(CardText(), "step2 line");
    EXPECT_FALSE(NavShown());
}

TEST_F(TutorialProgressTest, ACompletedTutorialIgnoresEveryStepOperation) {
    PlayerPrefs::SetInt(Keys::TutorialCompletedKey, 1);
    PlayerPrefs::SetInt(Keys::TutorialNum, 3);
    LoadMenu();
    // The pointer can be kept because no scene is loaded after this; a new load would need a fresh
    // call to Master().
    TutorialMaster* master = Master();
    EXPECT_EQ(master->TutorialCompleted, 1);
    master->IncrementTutorialNum();
    master->IncrementTutorialNumWithoutActivatingTutorial();
    master->JustIncreaseTutorialNum();
    master->OnRightResponse();
    master->ActivateTutorial();
    EXPECT_FALSE(master->IsTutorialShowing());
    // The field stays 0 although 3 is stored: once the tutorial is completed, the start does not
    // take over the stored step, and none of the calls above moves the field or the key.
    EXPECT_EQ(master->TutorialNum, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), 3);
    EXPECT_TRUE(NavShown());
}

struct CompletionCase {
    SceneTutorialData scene;
    const char* key;
    // A pointer to member lets one test body read whichever completion flag the row is about.
    int TutorialMaster::*flag;
};

class TutorialCompletionTest : public TutorialProgressTest,
                               public testing::WithParamInterface<CompletionCase> {};

TEST_P(TutorialCompletionTest, CompletingSetsItsKeyAndFlagOnly) {
    LoadMenu();
    Master()->SaveTutorialCompletionStatus(GetParam().scene);
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key), 1);
    EXPECT_EQ(Master()->*GetParam().flag, 1);
    // Picks the flag the row did not complete. For the MenuData row that is
    // InGameTutorialCompleted, which must still be 0.
    int TutorialMaster::*other = GetParam().flag == &TutorialMaster::TutorialCompleted
                                     ? &TutorialMaster::InGameTutorialCompleted
                                     : &TutorialMaster::TutorialCompleted;
    EXPECT_EQ(Master()->*other, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, TutorialCompletionTest,
    testing::Values(CompletionCase{SceneTutorialData::MenuData, Keys::TutorialCompletedKey,
                                   &TutorialMaster::TutorialCompleted},
                    CompletionCase{SceneTutorialData::InGameData, Keys::InGameTutorialCompletedKey,
                                   &TutorialMaster::InGameTutorialCompleted}),
    [](const auto& info) { return test_support::RowName(info.param.key); });

TEST_F(TutorialProgressTest, TheMenuTutorialOnceCompletedStaysCompleted) {
    LoadMenu();
    Master()->SaveTutorialCompletionStatus(SceneTutorialData::MenuData);
    // Checks the refusal within the same session, before any reload: a fresh start is at step 0
    // and the increment leaves it there. The second load then checks that completion is also read
    // back from the store.
    Master()->IncrementTutorialNum();
    EXPECT_EQ(Master()->TutorialNum, 0);
    LoadMenu();
    EXPECT_EQ(Master()->TutorialCompleted, 1);
    EXPECT_FALSE(Master()->IsTutorialShowing());
}

TEST_F(TutorialProgressTest, TheMatchCompletionCheckReadsTheKeyAgain) {
    LoadMenu();
    EXPECT_FALSE(Master()->CheckIfInGameTuorialCompleted());
    // The key is changed behind the master's back after its start, so the next call can return
    // true only by reading the store at that moment.
    PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, 1);
    EXPECT_TRUE(Master()->CheckIfInGameTuorialCompleted());
}

TEST_F(TutorialProgressTest, SavingWritesBothStepKeys) {
    LoadMenu();
    // Two different non-zero values, so swapped keys or a missed write would show.
    Master()->TutorialNum = 4;
    Master()->InGameTutorialNum = 1;
    Master()->SaveTutorialData();
    // Opening the store again on the same folder makes the reads below depend on what reached the
    // file, not on values held in memory.
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), 4) << "flushed to the store's file";
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::InGameTutorialNum), 1);
}

struct MatchEndCase {
    bool menuCompleted;
    bool matchCompleted;
    int stepBefore;
    int stepAfter;
};

class TutorialMatchEndTest : public TutorialProgressTest,
                             public testing::WithParamInterface<MatchEndCase> {};

TEST_P(TutorialMatchEndTest, AMatchEndCompletesTheMatchTutorialAndResumesTheMenuAtFive) {
    if (GetParam().menuCompleted)
        PlayerPrefs::SetInt(Keys::TutorialCompletedKey, 1);
    if (GetParam().matchCompleted)
        PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, 1);
    PlayerPrefs::SetInt(Keys::TutorialNum, GetParam().stepBefore);
    LoadScene("Nets");
    // The field is set by hand as well as the key, so both hold stepBefore when the match ends,
    // whatever the scene's start left in the field.
    Master()->TutorialNum = GetParam().stepBefore;
    Master()->RecordMatchEnd();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::InGameTutorialCompletedKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), GetParam().stepAfter);
}

// While the menu tutorial is open, 0, 2 and 6 all become 5, so a step already past 5 moves back
// too. Once it is completed, 7 stays 7. Whether the match tutorial was completed before makes no
// difference to the step.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialMatchEndTest,
    testing::Values(MatchEndCase{false, false, 2, 5}, MatchEndCase{false, true, 6, 5},
                    MatchEndCase{false, false, 0, 5}, MatchEndCase{true, false, 7, 7},
                    MatchEndCase{true, true, 7, 7}),
    [](const auto& info) {
        return test_support::RowName(info.param.menuCompleted ? "MenuDone" : "MenuOpen",
                                     info.param.matchCompleted ? "MatchDone" : "MatchOpen", "Step",
                                     info.param.stepBefore);
    });

struct InGameCase {
    // Empty means the key is never written, which is a different case from a stored 0.
    std::optional<int> stored;
    int layout;
    bool showing;
};

class TutorialInGameTest : public TutorialProgressTest,
                           public testing::WithParamInterface<InGameCase> {};

TEST_P(TutorialInGameTest, TheMatchOverlayShowsOnlyForTutorialNumberOne) {
    if (GetParam().stored)
        PlayerPrefs::SetInt(Keys::InGameTutorialNum, *GetParam().stored);
    LoadScene("Nets");
    ASSERT_FALSE(Master()->IsTutorialShowing()) << "outside the menu the master waits";
    // A match scene's master names the step it shows.
    Master()->TutorialNum = 3;
    // Set before LoadTutorialData, which falls back on this number when no key is stored.
    Master()->InGameTutorialNum = GetParam().layout;
    Master()->LoadTutorialData(SceneTutorialData::InGameData);
    EXPECT_EQ(Master()->IsTutorialShowing(), GetParam().showing);
    // A stored number wins over the layout's: stored 1 with layout 0 shows the overlay and the key
    // stays 1. With nothing stored, the layout's number is used and ends up in the key, as in the
    // row with layout 1.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::InGameTutorialNum),
              GetParam().stored.value_or(GetParam().layout));
    if (GetParam().showing) {
        EXPECT_EQ(CardText(), "step3 line");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialInGameTest,
                         testing::Values(InGameCase{std::nullopt, 1, true},
                                         InGameCase{std::nullopt, 0, false}, InGameCase{1, 0, true},
                                         InGameCase{0, 1, false}),
                         [](const auto& info) {
                             return test_support::RowName(
                                 info.param.stored ? "Stored" + std::to_string(*info.param.stored)
                                                   : std::string("NothingStored"),
                                 "Layout", info.param.layout);
                         });

}  // namespace
}  // namespace tutorial_test
