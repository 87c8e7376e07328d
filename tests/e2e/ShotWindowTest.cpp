// The shot window as a player meets it in a real match, in real seconds: when the buttons come
// up, when a stroke counts and when it no longer does, and what a mouse press after the window
// is told.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/BattingLineup.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using BrevaneUtils::System::ScenesManager;

// The moments of one ball let through, in unscaled seconds from the buttons coming up.
struct BallTimes {
    double open = -1, closed = -1, hidden = -1;
};

class ShotWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<e2e::GameSession>(
            e2e::GameSession::FreshFolder("shot-window-" + std::to_string(::getpid())), 11);
        ASSERT_TRUE(session->started);
        FirstRunAutoplay firstRun(*session->driver, [](const std::string&) {});
        ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
        ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
        match = std::make_unique<MatchAutoplay>(*session->driver, [](const std::string&) {});
        ASSERT_TRUE(match->ContinueLineup()) << match->Failure();
        bdm = engine::FindObjectOfType<BallDataManager>();
        ASSERT_NE(bdm, nullptr);
    }
    void TearDown() override {
        match.reset();
        session.reset();
    }
    bool ButtonsShown() const {
        const auto& live = bdm->LiveButtons();
        return !live.empty() && live.front() && live.front()->gameObject()->activeInHierarchy();
    }
    // Runs until the buttons come up, then until they go (or `until` says stop), timing it.
    BallTimes Follow(const std::function<bool(double)>& until) {
        BallTimes t;
        session->driver->RunUntil([this] { return ButtonsShown(); }, 60);
        double shown = engine::Time::unscaledTime();
        BallPhase last = bdm->Phase();
        session->driver->RunUntil(
            [&] {
                double now = engine::Time::unscaledTime() - shown;
                BallPhase phase = bdm->Phase();
                if (phase == BallPhase::ShotWindow && t.open < 0)
                    t.open = now;
                if (last == BallPhase::ShotWindow && phase != BallPhase::ShotWindow)
                    t.closed = now;
                last = phase;
                if (!ButtonsShown()) {
                    t.hidden = now;
                    return true;
                }
                return until(now);
            },
            60);
        return t;
    }
    std::string TimingWord() const {
        return session->driver->ReadText("MatchHUD/StrokeTimingText");
    }
    void NextBall() {
        int balls = bdm->BallCount();
        session->driver->RunUntil([&] { return bdm->BallCount() != balls; }, 60);
        if (bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen()) {
            ASSERT_TRUE(match->ContinueLineup());
        }
    }

    std::unique_ptr<e2e::GameSession> session;
    std::unique_ptr<MatchAutoplay> match;
    BallDataManager* bdm = nullptr;
};

// Measured on this stadium: the buttons come up 0.7 to 1.1 s before the window opens, and the
// window stays open 0.7 to 1.2 s, so a press 2 s after the buttons came up is nearly always past
// it. The buttons used to go the moment the window closed, so such a press met nothing and the
// ball was a plain miss; they now stay, greyed, until the ball is given as missed.
TEST_F(ShotWindowTest, TheButtonsOutstayTheWindowUntilTheBallIsGivenAsMissed) {
    for (int ball = 0; ball < 4; ++ball) {
        BallTimes t = Follow([](double) { return false; });
        EXPECT_GT(t.open, 0.3) << ball;
        EXPECT_GT(t.closed, t.open) << ball;
        EXPECT_GE(t.hidden, t.closed + 0.9) << ball;
        EXPECT_EQ(TimingWord(), StrokeTiming::MISSED) << ball;
        NextBall();
    }
}

// A mouse press on a live button after the window is heard, and told it was late.
TEST_F(ShotWindowTest, AClickAfterTheWindowSaysLate) {
    BallTimes t = Follow([this](double) { return bdm->Phase() == BallPhase::Beaten; });
    ASSERT_GT(t.closed, 0);
    ASSERT_TRUE(ButtonsShown());
    ASSERT_TRUE(session->driver->Click(bdm->LiveButtons().front()->gameObject()->name()));
    EXPECT_EQ(TimingWord(), StrokeTiming::LATE);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(bdm->Phase(), BallPhase::Beaten) << "the late press played a stroke";
}

}  // namespace
