// The practice session scene: its tutorial step, and Continue doing the tutorial's end-of-match
// bookkeeping before it goes back to the menu.
#include "tests/support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/test/UiDriver.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/boot/MenuArrival.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/tutorials/TutorialScript.h"

#include <gtest/gtest.h>

namespace tutorial_test {
namespace {

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

constexpr const char* CONTINUE = "SessionCard/ContinueButton";
// Long enough for the opening curtain, and for the closing one before the menu loads.
constexpr double CURTAIN_SECONDS = 1.5;

// Fixture for the session scene. Each test gets its own preference folder and a three-scene list:
// Boot creates the managers, SampleScene is the real builder, and Menu has no builder, so arriving
// there is judged by the scene's name alone.
class SampleSceneTest : public testing::Test {
  protected:
    void SetUp() override {
        // The engine is reached through statics, so it is reset before the preferences and scene
        // list are set up. Boot is then loaded here, which means flags is already set when a test
        // body starts.
        engine::Engine::Reset();
        PlayerPrefs::Open(folder.Path());
        engine::Engine::Scenes().SetBuildList({{"Boot", [this](engine::Scene&) { Boot(); }},
                                               {"SampleScene", BuildSampleScene},
                                               {"Menu", nullptr}});
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Boot"));
    }
    void TearDown() override {
        // The driver is destroyed first, while the engine it was created for is still as the test
        // left it.
        driver.reset();
        engine::Engine::Reset();
    }

    // The managers are marked to persist because the tests read flags after Menu has replaced
    // SampleScene. The launch flag starts false, so finding it true later shows that the run
    // itself set it.
    void Boot() {
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        flags = managers->AddComponent<GlobalDefines>();
        flags->shouldPersist = true;
        flags->launchMenuSceneFromMainMenu = false;
        managers->AddComponent<BrevaneUtils::System::ScenesManager>()->shouldPersist = true;
        managers->AddComponent<MenuArrival>();
    }
    // Preferences must be written before this call, since the scene loads and runs through its
    // opening here. A failed ASSERT leaves only this helper; the calling test goes on.
    void OpenNets() {
        driver = std::make_unique<engine::test::UiDriver>();
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("SampleScene"));
        driver->RunSeconds(CURTAIN_SECONDS);
    }
    bool InMenu() const {
        engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
        return scene && scene->name() == "Menu";
    }
    // Expected text comes from the shipped script, so rewording a line doesn't break the tests.
    // Neither the script pointer nor the indexes are checked: the entry and line must exist.
    std::string Line(size_t entry, size_t line) const {
        const TutorialScript* script = TutorialScript::Shipped();
        return script->steps[SampleSceneNames::TUTORIAL_STEP].entries[entry].TutorialText[line];
    }
    // An empty string means either that there is no master or that its tutorial isn't showing.
    std::string CardText() const {
        TutorialMaster* master = TutorialMaster::Instance();
        return master && master->IsTutorialShowing() ? master->TutorialText->text : "";
    }

    test_support::TempFolder folder;
    // Set by Boot and owned by the Managers object, not by the fixture.
    GlobalDefines* flags = nullptr;
    std::unique_ptr<engine::test::UiDriver> driver;
};

// Walks two entries: two lines in the first, then the line of the second, during which Continue
// can be pressed.
TEST_F(SampleSceneTest, TheFirstVisitWalksTheNetsStepBeforeContinueWorks) {
    OpenNets();
    EXPECT_EQ(CardText(), Line(0, 0));
    EXPECT_FALSE(driver->Click(CONTINUE));
    EXPECT_EQ(CardText(), Line(0, 1)) << "the tap on the dimmer moved the line on";
    driver->ClickAt({270, 300});
    EXPECT_EQ(CardText(), Line(1, 0));
    EXPECT_TRUE(driver->Click(CONTINUE));
    EXPECT_EQ(CardText(), "");
    EXPECT_TRUE(driver->RunUntil([this] { return InMenu(); }, CURTAIN_SECONDS));
}

// One visit: which tutorials are already completed, the step stored before it and the step
// expected after it. The name also becomes the gtest suffix, so it must be unique and use only
// letters, digits and underscores.
struct ReturnCase {
    const char* name;
    bool menuCompleted;
    bool matchCompleted;
    int stepBefore;
    int stepAfter;
};

// gtest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const ReturnCase& c) {
    return out << c.name;
}

class SampleSceneReturnTest : public SampleSceneTest,
                              public testing::WithParamInterface<ReturnCase> {};

TEST_P(SampleSceneReturnTest, ContinueKeepsTheBooksAndReturnsToTheMainMenu) {
    // A false field leaves its key unset rather than storing 0, as in a store that has never seen
    // that tutorial end.
    if (GetParam().menuCompleted)
        PlayerPrefs::SetInt(Keys::TutorialCompletedKey, 1);
    if (GetParam().matchCompleted)
        PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, 1);
    PlayerPrefs::SetInt(Keys::TutorialNum, GetParam().stepBefore);
    OpenNets();
    // Two taps go from the first line to the second and on to the waiting entry, where Continue
    // takes input. With the match tutorial completed there is no card to tap through.
    if (!GetParam().matchCompleted) {
        driver->ClickAt({270, 300});
        driver->ClickAt({270, 300});
    }
    ASSERT_TRUE(driver->Click(CONTINUE));
    ASSERT_TRUE(driver->RunUntil([this] { return InMenu(); }, CURTAIN_SECONDS));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), GetParam().stepAfter);
    // Two of the cases store this 1 beforehand, so it is the first-run case that shows the visit
    // writes it.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::InGameTutorialCompletedKey), 1);
    EXPECT_TRUE(flags->launchMenuSceneFromMainMenu);
    EXPECT_FALSE(flags->launchMenuSceneFromSponsorSelect);
    EXPECT_FALSE(flags->enableTutorial);
}

// While the menu tutorial is unfinished the step becomes 5 from either side: 2 goes up and 6 comes
// back down. Once it is finished, 7 stays 7.
INSTANTIATE_TEST_SUITE_P(
    Visits, SampleSceneReturnTest,
    testing::Values(ReturnCase{"FirstRunFromTheAuction", false, false, 2, 5},
                    ReturnCase{"AgainBeforeTheMenuTutorialEnds", false, true, 6, 5},
                    ReturnCase{"AfterTheMenuTutorialEnded", true, true, 7, 7}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

TEST_F(SampleSceneTest, ALaterVisitShowsNoTutorial) {
    PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, 1);
    OpenNets();
    // CardText is also empty when there is no master, so the visible button below confirms that
    // the scene did come up.
    EXPECT_EQ(CardText(), "");
    EXPECT_TRUE(driver->IsVisible(CONTINUE));
}

TEST_F(SampleSceneTest, ContinuePressedTwiceLeavesOnce) {
    PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, 1);
    OpenNets();
    int arrivals = 0;
    // The address of arrivals serves as the key that Remove uses later. Listening starts after
    // SampleScene has loaded, and other scene names are ignored.
    engine::Engine::Scenes().sceneLoaded.Add(&arrivals, [&arrivals](engine::Scene& scene) {
        if (scene.name() == "Menu")
            ++arrivals;
    });
    auto* button = driver->Get<engine::Button>(CONTINUE);
    // Invoking the event directly skips pointer input, and no frame runs between the two calls, so
    // the second press reaches the handler even if the first has disabled the button.
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_FALSE(button->interactable());
    // Three seconds, twice the curtain time, gives a second load the chance to arrive and be
    // counted.
    driver->RunSeconds(CURTAIN_SECONDS * 2);
    // The listener holds a reference to a local, so it has to go before the test returns.
    engine::Engine::Scenes().sceneLoaded.Remove(&arrivals);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace tutorial_test
