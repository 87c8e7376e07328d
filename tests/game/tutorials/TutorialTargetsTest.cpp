// The shipped tutorial names controls the screens really have: each step's paths are looked up
// in the screens as their builders lay them out.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/framework/GameAssets.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/BusinessHubBuilder.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/tutorials/TutorialScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tutorial_test {
namespace {

// Reads the tutorial script from the game's assets and resolves the control paths it names in a
// built scene, so a renamed panel or button fails here. Each case pairs a scene builder with the
// steps to check in it. SetUp loads that scene on a reset engine, then one test looks up the named
// paths and the other checks where the pointing hand lands. Panels must be created under the names
// the script's paths use.
engine::GameObject& Panel(engine::GameObject* screens, const char* name) {
    return *engine::UiFactory::CreateUiObject(screens, name, engine::RectDef::Stretch());
}

// The menu's screens under their panels' names, as the menu lays them out.
void BuildScreens(engine::Scene&) {
    engine::GameObject* canvas = engine::UiFactory::CreateCanvas("MenuCanvas", 0)->gameObject();
    engine::GameObject* screens =
        engine::UiFactory::CreateUiObject(canvas, "Screens", engine::RectDef::Stretch());
    BuildTeamSelectionScreen(Panel(screens, "TeamSelection"), {});
    BuildSponsorSelectionScreen(Panel(screens, "SponsorSelection"));
    AuctionScreenBuilder::Build(Panel(screens, "AuctionScreen"));
    BusinessObjectCatalogue catalogue;
    BusinessDef shop;
    // The hub builds its cards from a catalogue, so one business at level one is supplied for it
    // to build from.
    shop.BusinessName = "Club Shop";
    shop.BusinessLevel = 1;
    catalogue.businesses.push_back(shop);
    BusinessHubBuilder::BuildBusinessCards(Panel(screens, "HUBScreen"), catalogue);
}

// Collects the targets of a step from the three lists of each entry, plus the pointer's target
// when one is set. The pointers lead into the step itself, so the script must outlive the returned
// vector.
std::vector<const TutorialTarget*> TargetsOf(const TutorialScript::Step& step) {
    std::vector<const TutorialTarget*> targets;
    for (const TutorialHelper& entry : step.entries) {
        for (const auto* list :
             {&entry.ThingsToHighlight, &entry.ThingsToSetActive, &entry.ThingsToDontHighlight}) {
            for (const TutorialTarget& target : *list)
                targets.push_back(&target);
        }
        if (entry.PointerTarget.IsSet())
            targets.push_back(&entry.PointerTarget);
    }
    return targets;
}

struct SceneCase {
    const char* name;
    std::function<void(engine::Scene&)> build;
    // Zero-based indices into the script's steps, used without a bounds check, so each must exist
    // in the script that is read.
    std::vector<size_t> steps;
};

std::ostream& operator<<(std::ostream& out, const SceneCase& c) {
    return out << c.name;
}

// Each case's scene, built on a fresh engine.
class TutorialTargetsTest : public testing::TestWithParam<SceneCase> {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Scenes().SetBuildList({{"Scene", GetParam().build}});
        // The scene is loaded before SetUp returns, so the test body can look up objects at once;
        // if loading fails, the assertion keeps the body from running.
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Scene"));
    }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_P(TutorialTargetsTest, EveryControlAStepNamesExists) {
    TutorialScript script;
    std::string error;
    // Asserted, not just expected, because the loops below index into steps that exist only after
    // a successful read.
    ASSERT_TRUE(
        TutorialScript::Read(GameAssets::Folder() + "/" + TutorialScript::FILE, script, error))
        << error;
    for (size_t k : GetParam().steps) {
        for (const TutorialTarget* target : TargetsOf(script.steps[k])) {
            // An expectation rather than an assertion, so one run lists every missing path instead
            // of stopping at the first.
            EXPECT_NE(TutorialTarget::Find(target->Path()), nullptr)
                << "step " << k << ": " << target->Path();
        }
    }
}

// The hand's fingertip is where it is placed: it must land on the control it points at, not on a
// neighbour (a dearer business beside the one the step asks for, say).
TEST_P(TutorialTargetsTest, EveryPointerRestsOnItsOwnControl) {
    // World positions come from the layout pass, so it has to run before any rectangle is read
    // below.
    engine::UiSystem::Instance().UpdateLayout();
    TutorialScript script;
    std::string error;
    ASSERT_TRUE(
        TutorialScript::Read(GameAssets::Folder() + "/" + TutorialScript::FILE, script, error))
        << error;
    for (size_t k : GetParam().steps) {
        for (const TutorialHelper& entry : script.steps[k].entries) {
            engine::GameObject* target = entry.PointerTarget.IsSet()
                                             ? TutorialTarget::Find(entry.PointerTarget.Path())
                                             : nullptr;
            // Skips entries without a pointer and those whose target is not found; the missing
            // path is reported by the other test.
            if (!target)
                continue;
            const auto* rect = target->GetComponent<engine::RectTransform>();
            // The offset is measured from the control's centre. On a control 200 units wide, an x
            // offset of 90 is still inside, while 110 is past the edge at 100.
            const engine::Vec2 tip = rect->WorldCenter() + entry.PointerOffset;
            EXPECT_TRUE(rect->WorldBounds().Contains(tip))
                << "step " << k << ", " << entry.TutorialName << ": the hand at " << tip.x << ","
                << tip.y << " is off " << entry.PointerTarget.Path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TutorialTargetsTest,
                         testing::Values(SceneCase{"Menu", BuildScreens, {0, 1, 2, 5}},
                                         SceneCase{"Nets", BuildSampleScene, {3, 4}}),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace tutorial_test
