/*
 * Drives an animator by hand with Play, CrossFade and Advance and checks which clip events are
 * raised, which clip is current and how far a blend has gone. The base fixture builds one animator
 * whose events land by name in a shared list, and the later fixtures reuse it with the same clips
 * or a set of their own. Time moves only through Advance, so each expectation follows from the
 * clip lengths and the seconds passed in. The cases go from plain play, through blends between
 * clips, to clips that name a successor.
 */
#include "tests/support/RowName.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        animator = engine::GameObject::Create("Figure")->AddComponent<Animator>();
        animator->clips = {
            {.name = "Swing", .length = 1, .events = {{0.3f, "Contact"}, {0.9f, "End"}}},
            {.name = "Jog", .length = 0.5f, .loop = true, .events = {{0.25f, "Step"}}}};
        animator->onEvent.Add(this, [this](const std::string& name) { heard.push_back(name); });
    }
    Animator* animator = nullptr;
    // Event names in the order they were raised, added to until a test clears it.
    std::vector<std::string> heard;
};

// However the clip's time is cut into steps, each event of one play is raised once.
TEST_F(AnimatorTest, EachEventFiresOncePerPlayWhateverTheSteps) {
    struct Case {
        float step;
        int steps;
    };
    // Each case runs past the clip's one second: 2, 3.5 and 15 seconds. With steps of 0.35,
    // Contact (0.3) falls in the first step and End (0.9) in the third, from 0.7 to 1.05; a step
    // of 5 passes both at once.
    for (Case c : {Case{0.01f, 200}, Case{0.35f, 10}, Case{5.0f, 3}}) {
        heard.clear();
        ASSERT_TRUE(animator->Play("Swing"));
        for (int i = 0; i < c.steps; ++i)
            animator->Advance(c.step);
        EXPECT_EQ(heard, (std::vector<std::string>{"Contact", "End"})) << c.step;
    }
}

TEST_F(AnimatorTest, PlayingAgainRaisesTheEventsAgain) {
    animator->Play("Swing");
    // Half a second passes Contact at 0.3 but not End at 0.9, so the second Play, starting from
    // zero, drops the first play's End.
    animator->Advance(0.5f);
    animator->Play("Swing");
    animator->Advance(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Contact", "Contact"}));
}

TEST_F(AnimatorTest, ALoopRaisesItsEventOncePerCycleEvenInOneLongStep) {
    animator->Play("Jog");
    // With a cycle of 0.5 the event falls at 0.25, 0.75 and 1.25; the next, at 1.75, lies beyond
    // 1.6.
    animator->Advance(1.6f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AnimatorTest, AListenerStartingAnotherClipEndsTheOldOnesEvents) {
    animator->onEvent.Add(&heard, [this](const std::string& name) {
        if (name == "Contact")
            animator->Play("Jog");
    });
    animator->Play("Swing");
    // This one step covers both Contact and End, so End is dropped because the listener switched
    // clips midway. Jog's Step is not raised either, though 0.7 seconds of the step lie after
    // Contact.
    animator->Advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Contact"}));
    EXPECT_EQ(animator->CurrentClipName(), "Jog");
}

TEST_F(AnimatorTest, AnUnknownClipPlaysNothing) {
    EXPECT_FALSE(animator->Play("Nope"));
    EXPECT_EQ(animator->CurrentClip(), nullptr);
}

}  // namespace

namespace {

class CrossFadeTest : public AnimatorTest {};

// The old clip keeps running under the blend, for the pose only; the new clip's events fire once.
TEST_F(CrossFadeTest, BlendsFromTheClipItLeavesOverTheGivenTime) {
    animator->Play("Jog");
    animator->Advance(0.2f);
    heard.clear();
    ASSERT_TRUE(animator->CrossFade("Swing", 0.4f));
    ASSERT_NE(animator->FadingClip(), nullptr);
    EXPECT_EQ(animator->FadingClip()->name, "Jog");
    EXPECT_FLOAT_EQ(animator->FadeWeight(), 0);
    // Jog goes from 0.2 to 0.4 of its 0.5 seconds, hence 0.8 below, and passes its Step at 0.25
    // unheard. The weight is 0.2 of the 0.4 blend seconds.
    animator->Advance(0.2f);
    EXPECT_FLOAT_EQ(animator->FadeWeight(), 0.5f);
    EXPECT_NEAR(animator->FadingNormalizedTime(), 0.8f, 1e-5f);
    // Brings Swing to 0.5, past Contact at 0.3 and past the end of the blend at 0.4.
    animator->Advance(0.3f);
    EXPECT_EQ(animator->FadingClip(), nullptr);
    EXPECT_FLOAT_EQ(animator->FadeWeight(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Contact"}));
}

struct CutCase {
    // Null when nothing is to be playing before the fade.
    const char* first;
    float seconds;
};

class CrossFadeCutTable : public CrossFadeTest, public testing::WithParamInterface<CutCase> {};

TEST_P(CrossFadeCutTable, NoBlendTimeOrNothingPlayingCuts) {
    if (GetParam().first)
        animator->Play(GetParam().first);
    ASSERT_TRUE(animator->CrossFade("Swing", GetParam().seconds));
    EXPECT_EQ(animator->FadingClip(), nullptr);
    EXPECT_FLOAT_EQ(animator->FadeWeight(), 1);
    EXPECT_EQ(animator->CurrentClipName(), "Swing");
}

INSTANTIATE_TEST_SUITE_P(Cuts, CrossFadeCutTable,
                         testing::Values(CutCase{"Jog", 0}, CutCase{"Jog", -1},
                                         CutCase{nullptr, 0.5f}),
                         [](const auto& info) {
                             // A null clip name cannot become a string, so that row is named in
                             // words.
                             return test_support::RowName(
                                 info.param.first ? info.param.first : "Nothing",
                                 info.param.seconds);
                         });

TEST_F(CrossFadeTest, AnUnknownClipIsRefusedAndTheCurrentOneStays) {
    ASSERT_TRUE(animator->CrossFade("Swing", 0.5f));
    EXPECT_FALSE(animator->CrossFade("Nothing", 0.5f));
    EXPECT_EQ(animator->CurrentClipName(), "Swing");
}

}  // namespace

namespace {

class HandOverTest : public AnimatorTest {
  protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // Replaces the base fixture's clips, so the base SetUp, which creates the animator, has to
        // run first.
        animator->clips = {
            {.name = "Take",
             .length = 1,
             .events = {{0.5f, "Gloves"}},
             .next = "Toss",
             .nextBlend = 0.2f},
            {.name = "Toss", .length = 0.5f, .events = {{0.1f, "Let go"}}, .next = "Stand"},
            {.name = "Stand", .length = 2, .loop = true},
            {.name = "Lost", .length = 1, .next = "Nowhere"},
            {.name = "Ping", .length = 0.1f, .next = "Pong"},
            {.name = "Pong", .length = 0.1f, .next = "Ping"}};
    }
};

// A clip that ends hands the time left over to the next, whose events fire too; the time spent
// in each clip is the same however play is stepped.
class HandOverStepTable : public HandOverTest, public testing::WithParamInterface<float> {};

TEST_P(HandOverStepTable, AnEndedClipHandsOverToTheNextWithItsEvents) {
    const float step = GetParam();
    animator->Play("Take");
    float played = 0;
    // The small allowance keeps rounding in the summed steps from losing the last one: 32 steps of
    // 0.05, 4 of 0.4 or a single 1.6.
    while (played + step <= 1.6f + 1e-4f) {
        animator->Advance(step);
        played += step;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Gloves", "Let go"}));
    EXPECT_EQ(animator->CurrentClipName(), "Stand");
    // Take uses 1 second and Toss 0.5, which leaves 0.1 of the 1.6 for Stand.
    EXPECT_NEAR(animator->ClipTime(), 0.1f, 1e-3f);
    EXPECT_TRUE(animator->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Steps, HandOverStepTable, testing::Values(0.05f, 0.4f, 1.6f),
                         [](const auto& info) { return test_support::RowName(info.param); });

TEST_F(HandOverTest, TheHandOverBlendsOverTheEndedClipsBlendTime) {
    animator->Play("Take");
    animator->Advance(1);
    ASSERT_EQ(animator->CurrentClipName(), "Toss");
    ASSERT_NE(animator->FadingClip(), nullptr);
    EXPECT_EQ(animator->FadingClip()->name, "Take");
    // Half of the 0.2 seconds that Take, the clip being left, sets as its blend.
    animator->Advance(0.1f);
    EXPECT_NEAR(animator->FadeWeight(), 0.5f, 1e-4f);
}

TEST_F(HandOverTest, AClipNamingNoClipHoldsItsLastFrame) {
    animator->Play("Lost");
    // Runs two seconds past the end; the normalized time stays at 1 instead of growing to 3.
    animator->Advance(3);
    EXPECT_EQ(animator->CurrentClipName(), "Lost");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
    EXPECT_FALSE(animator->IsPlaying());
}

// Two short clips naming each other, passed in one long step, do not hang the frame.
TEST_F(HandOverTest, AChainGoingRoundEndsWithinTheStep) {
    animator->Play("Ping");
    animator->Advance(100);
    const std::string& now = animator->CurrentClipName();
    // Either clip will do, since what matters is that Advance returns with a clip of the chain
    // current.
    EXPECT_TRUE(now == "Ping" || now == "Pong") << now;
}

TEST_F(HandOverTest, TheDefaultClipPlaysOnTheFirstFrame) {
    animator->defaultClip = "Stand";
    animator->Start();
    EXPECT_EQ(animator->CurrentClipName(), "Stand");
}

TEST_F(HandOverTest, AClipPlayedBeforeTheFirstFrameWinsOverTheDefault) {
    animator->defaultClip = "Stand";
    animator->Play("Take");
    // Played before Start, so Start finds a clip already chosen and must leave it.
    animator->Start();
    EXPECT_EQ(animator->CurrentClipName(), "Take");
}

}  // namespace
