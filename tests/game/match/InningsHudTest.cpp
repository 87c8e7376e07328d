// The score bar as a view of an innings: it shows what the innings says, ball by ball.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/InningsHud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The tests alter an innings first and then raise the event by hand, so the labels are read only
// after a changed.Invoke.
class InningsHudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        hud = GameObject::Create("Hud")->AddComponent<InningsHud>();
        hud->BallCountText = Label();
        hud->RunCountText = Label();
        hud->WicketCountText = Label();
        hud->OnStrikeName = Label();
        hud->OffStrikeName = Label();
        hud->ScoreToChaseText = Label();
        hud->MaxOversText = Label();
        // One label for each ball of an over. Strip() reads them back in this order, so an
        // expected strip needs six entries as well.
        for (int i = 0; i < 6; ++i)
            hud->RunsPerBallList.emplace_back(Label());
        hud->Watch(changed);
    }
    engine::Text* Label() { return GameObject::Create("Label")->AddComponent<engine::Text>(); }
    std::vector<std::string> Strip() const {
        std::vector<std::string> out;
        for (const auto& label : hud->RunsPerBallList)
            out.push_back(label->text);
        return out;
    }

    InningsHud* hud = nullptr;
    engine::Event<const Innings&> changed;
};

TEST_F(InningsHudTest, TheOverLabelAndTheStripFollowTheBalls) {
    Innings innings(150, {});
    innings.SetPair({0, "P1"}, BatterId{1, "P2"});
    changed.Invoke(innings);
    EXPECT_EQ(hud->ScoreToChaseText->text, "Chase: 150");
    EXPECT_EQ(hud->MaxOversText->text, "IN 20 OVERS");
    EXPECT_EQ(Strip(), std::vector<std::string>(6, "-"));
    // Each row is the state after one more ball of the same innings, so the rows build on each
    // other: a row put in or taken out shifts the overs of those after it and the totals at the
    // end.
    struct Step {
        int runs;
        bool wicket;
        std::string overs;
        std::vector<std::string> strip;
    };
    // The sixth ball turns the overs to 1.0 and empties the strip in the same update, so its
    // single never appears there. The seventh ball then fills the first slot again.
    const Step steps[] = {
        {4, false, "OVERS 0.1 / 20", {"4", "-", "-", "-", "-", "-"}},
        {0, false, "OVERS 0.2 / 20", {"4", "0", "-", "-", "-", "-"}},
        {6, false, "OVERS 0.3 / 20", {"4", "0", "6", "-", "-", "-"}},
        {0, true, "OVERS 0.4 / 20", {"4", "0", "6", "W", "-", "-"}},
        {2, false, "OVERS 0.5 / 20", {"4", "0", "6", "W", "2", "-"}},
        {1, false, "OVERS 1.0 / 20", {"-", "-", "-", "-", "-", "-"}},
        {2, false, "OVERS 1.1 / 20", {"2", "-", "-", "-", "-", "-"}},
    };
    for (const Step& s : steps) {
        // Runs and wicket go in before CountBall, so they belong to the ball being counted, and
        // one event afterwards carries them all to the labels.
        innings.ScoreRuns(s.runs);
        if (s.wicket)
            innings.TakeWicket();
        innings.CountBall();
        changed.Invoke(innings);
        EXPECT_EQ(hud->BallCountText->text, s.overs);
        EXPECT_EQ(Strip(), s.strip) << s.overs;
    }
    // 4 + 0 + 6 + 0 + 2 + 1 + 2 = 15, with one wicket on the fourth ball.
    EXPECT_EQ(hud->RunCountText->text, "15 -");
    EXPECT_EQ(hud->WicketCountText->text, "1");
}

TEST_F(InningsHudTest, ThePairShowsWhoIsOnStrikeAndADashForNobody) {
    Innings innings(100, {});
    innings.SetPair({0, "P1"}, BatterId{1, "P2"});
    innings.ChangeStrike();
    changed.Invoke(innings);
    EXPECT_EQ(hud->OnStrikeName->text, "P2");
    EXPECT_EQ(hud->OffStrikeName->text, "P1");
    innings.SetPair({0, "P1"}, std::nullopt);
    changed.Invoke(innings);
    EXPECT_EQ(hud->OnStrikeName->text, "P1");
    EXPECT_EQ(hud->OffStrikeName->text, "-");
}

}  // namespace
