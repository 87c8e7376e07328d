// A paused match shows its panel and the pause button's state, and a resume takes both back.
#include "tests/support/FreshEngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/match/BallDataManager.h"
#include "game/match/PausePanel.h"

#include <gtest/gtest.h>

namespace {

class PausePanelTest : public test_support::FreshEngineTest {
  protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Match");
        bdm = root->AddComponent<BallDataManager>();
        view = root->AddComponent<PausePanel>();
        view->panel = engine::GameObject::Create("Panel");
        // The panel starts hidden and the label with the pause text, as in a running match, so
        // what the tests see later has come through PauseChanged.
        view->panel->SetActive(false);
        label = engine::GameObject::Create("PauseLabel")->AddComponent<engine::Text>();
        label->text = PausePanel::PAUSE_LABEL;
        view->pauseButtonLabel = label;
        view->Watch(bdm->PauseChanged);
    }
    void TearDown() override {
        // The time scale is global: a test that stops during a pause would leave it at 0, and the
        // speed test leaves it at 5.
        engine::Time::SetTimeScale(1);
        FreshEngineTest::TearDown();
    }
    BallDataManager* bdm = nullptr;
    PausePanel* view = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(PausePanelTest, APauseShowsThePanelAndTheResumeLabelAndAResumeHidesThem) {
    bdm->PauseGame();
    ASSERT_TRUE(bdm->IsPaused());
    EXPECT_TRUE(view->panel->activeSelf());
    EXPECT_EQ(label->text, PausePanel::RESUME_LABEL);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // PauseGame is a toggle, so this second call is the resume.
    bdm->PauseGame();
    EXPECT_FALSE(bdm->IsPaused());
    EXPECT_FALSE(view->panel->activeSelf());
    EXPECT_EQ(label->text, PausePanel::PAUSE_LABEL);
}

TEST_F(PausePanelTest, ASpeedChangeWhilePausedLeavesThePanelUp) {
    bdm->PauseGame();
    // A new speed must not end the pause or hide the panel. The 5 waits while the scale stays at
    // 0, and the next PauseGame applies it.
    bdm->SetMatchTimeScale(5);
    EXPECT_TRUE(view->panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    bdm->PauseGame();
    EXPECT_FALSE(view->panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 5);
}

}  // namespace
