// The simpler sequencer: its levels move on only with the global tutorial switch, stop at the
// last level, and its cards re-bind buttons for their span.
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/framework/GlobalDefines.h"
#include "game/tutorials/TutorialCard.h"
#include "game/tutorials/TutorialManager.h"

#include <gtest/gtest.h>

namespace tutorial_test {
namespace {

using BrevaneUtils::System::Tutorials::ButtonAction;
using BrevaneUtils::System::Tutorials::ButtonActionOverride;
using BrevaneUtils::System::Tutorials::TutorialCard;
using BrevaneUtils::System::Tutorials::TutorialManager;

// Covers the level sequencer and the cards with one fixture each. The manager's fixture builds
// three levels with the first one active, and its tests compare the manager's index with the level
// that is switched on. The cards' fixture has one button with a counting listener, and its tests
// apply cards to it and look at its state or its counters. Neither needs a scene; a frame is run
// only where a card must start by itself.
class TutorialManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // enableTutorial is left alone here. Tests that want levels to move switch it on, and the
        // first test depends on it being off.
        flags = engine::GameObject::Create("Flags")->AddComponent<GlobalDefines>();
        engine::GameObject* root = engine::GameObject::Create("Levels");
        manager = root->AddComponent<TutorialManager>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* level =
                engine::GameObject::Create("Level" + std::to_string(i), root);
            // Matches the manager's starting index of 0, so index and visible level agree before a
            // test begins.
            level->SetActive(i == 0);
            manager->tutorialLevels.push_back(level);
        }
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Gives -1 when no level is active, and the highest index when several are.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < manager->tutorialLevels.size(); ++i) {
            if (manager->tutorialLevels[i]->activeSelf())
                shown = static_cast<int>(i);
        }
        return shown;
    }

    GlobalDefines* flags = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, LevelsStayPutWhileTheTutorialSwitchIsOff) {
    manager->ProceedToNextTutorialLevel();
    EXPECT_EQ(manager->tutorialLevelIndex, 0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(TutorialManagerTest, LevelsMoveOnOneAtATimeAndStopAtTheLast) {
    flags->enableTutorial = true;
    // With three levels the last index is 2, so the third and fourth calls must change neither the
    // index nor the level shown.
    const int expected[] = {1, 2, 2, 2};
    for (int index : expected) {
        manager->ProceedToNextTutorialLevel();
        EXPECT_EQ(manager->tutorialLevelIndex, index);
        EXPECT_EQ(Shown(), index);
    }
}

// standing is the index before the call, calledFor the level the caller names, and after the index
// expected in the end.
struct UtilityCase {
    int standing;
    bool completed;
    int calledFor;
    int after;
};

class TutorialUtilityTest : public TutorialManagerTest,
                            public testing::WithParamInterface<UtilityCase> {};

TEST_P(TutorialUtilityTest, MovesOnOnlyFromTheNamedLevel) {
    flags->enableTutorial = true;
    // Sets the index without switching the level objects, which is why this test compares the
    // index and not Shown().
    manager->tutorialLevelIndex = GetParam().standing;
    manager->isTutorialCompleted = GetParam().completed;
    // A static call that takes only a level number, so a screen needs no pointer to the manager.
    TutorialManager::TutorialNextStageProceedUtility(GetParam().calledFor);
    EXPECT_EQ(manager->tutorialLevelIndex, GetParam().after);
}

// Standing at 0, a call for 0 moves on to 1. Standing at 1, another call for 0 does nothing, so a
// screen that reports twice cannot skip a level. The last row repeats the third with the tutorial
// completed, and the index stays at 1.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialUtilityTest,
                         testing::Values(UtilityCase{0, false, 0, 1}, UtilityCase{1, false, 0, 1},
                                         UtilityCase{1, false, 1, 2}, UtilityCase{1, true, 1, 1}),
                         [](const auto& info) {
                             return test_support::RowName(
                                 "Standing", info.param.standing,
                                 info.param.completed ? "Completed" : "Open", "CalledFor",
                                 info.param.calledFor);
                         });

TEST_F(TutorialManagerTest, AHiddenManagerIsNoneToTheScreens) {
    flags->enableTutorial = true;
    // The same call moves an active manager from 0 to 1 in the table above, so being inactive is
    // what stops it here.
    manager->gameObject()->SetActive(false);
    TutorialManager::TutorialNextStageProceedUtility(0);
    EXPECT_EQ(manager->tutorialLevelIndex, 0);
}

TEST_F(TutorialManagerTest, TheMenuLaunchStartsAgainFromTheFirstLevel) {
    // Each piece of state is first put the wrong way round, including the manager's own object, so
    // that the launch has to restore all of it.
    manager->tutorialLevelIndex = 2;
    manager->isTutorialCompleted = true;
    manager->tutorialLevels[0]->SetActive(false);
    manager->gameObject()->SetActive(false);
    manager->LaunchFromFirstLevel();
    EXPECT_FALSE(manager->isTutorialCompleted);
    EXPECT_EQ(manager->tutorialLevelIndex, 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(manager->gameObject()->activeSelf());
}

TEST_F(TutorialManagerTest, NoLevelsMeansNothingToShow) {
    flags->enableTutorial = true;
    manager->tutorialLevels.clear();
    manager->ProceedToNextTutorialLevel();
    // With an empty list the last index would be -1; the clamp has to give 0 instead, and the call
    // before it must get by without a level to show.
    EXPECT_EQ(manager->ClampIndex(), 0);
}

class TutorialCardTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        button = engine::UiFactory::CreateButton(nullptr, {.name = "Button"});
        button->onClick.AddPersistentListener([this] { ++layoutClicks; });
    }
    void TearDown() override { engine::Engine::Reset(); }

    TutorialCard* Card(const char* name, ButtonAction action) {
        auto* card = engine::GameObject::Create(name)->AddComponent<TutorialCard>();
        ButtonActionOverride entry{.tutorialButtonObject = button,
                                   .tutorialButtonBehaviour = action};
        // Bound before push_back, which stores a copy of the entry; a listener added to the local
        // afterwards would not reach the card. It is bound for each action, so overrideClicks can
        // tell whether Override put it on the button.
        entry.overrideBehaviours.AddPersistentListener([this] { ++overrideClicks; });
        card->buttonActionOverrides.push_back(entry);
        return card;
    }

    engine::Button* button = nullptr;
    int layoutClicks = 0;
    int overrideClicks = 0;
};

TEST_F(TutorialCardTest, EachActionDoesItsOwnThingToTheButton) {
    // The cards share one button, so the order matters: Disable goes first to give Enable
    // something to undo.
    Card("Disable", ButtonAction::Disable)->OnStartOfScope();
    EXPECT_FALSE(button->interactable());
    Card("Enable", ButtonAction::Enable)->OnStartOfScope();
    EXPECT_TRUE(button->interactable());
    Card("Override", ButtonAction::Override)->OnStartOfScope();
    button->onClick.Invoke();
    EXPECT_EQ(overrideClicks, 1);
    EXPECT_EQ(layoutClicks, 0) << "the whole click event was replaced";
}

TEST_F(TutorialCardTest, TheFirstCardAppliesItselfOnStart) {
    TutorialCard* card = Card("First", ButtonAction::Disable);
    card->isFirstCard = true;
    TutorialCard* later = Card("Later", ButtonAction::Disable);
    later->gameObject()->SetActive(false);
    // Creating the card changes nothing yet; it applies itself in the first frame, without a call
    // to OnStartOfScope.
    EXPECT_TRUE(button->interactable());
    engine::Engine::Frame(1.0 / 60);
    EXPECT_FALSE(button->interactable());
}

TEST_F(TutorialCardTest, EndingACardHandsOverToTheNext) {
    TutorialCard* first = Card("First", ButtonAction::Disable);
    TutorialCard* next = Card("Next", ButtonAction::Enable);
    next->gameObject()->SetActive(false);
    first->nextTutorialCard = next;
    first->OnStartOfScope();
    // One call switches the first card off, switches the next on and applies it. The button works
    // again with no frame run and no OnStartOfScope on the next card.
    first->OnEndOfScope();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace tutorial_test
