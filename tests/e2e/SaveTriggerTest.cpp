// The lasting changes that ask for a save themselves: a booted club with nothing on disk yet
// finds its save file written once each change has run to the end of its frame.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/screens/team/TeamInjuryContentManager.h"
#include "game/season/EventManager.h"
#include "game/services/IAPManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

struct Trigger {
    const char* label;
    std::function<void()> change;
    // Scaled seconds the change takes to finish.
    double seconds;
};

class SaveTriggerTest : public testing::TestWithParam<Trigger> {
  protected:
    void SetUp() override { world.Boot(); }

    test_support::TempFolder folder;
    roster_test::RosterWorld world{folder.Path()};
};

TEST_P(SaveTriggerTest, TheChangeIsSavedWhenItIsDone) {
    ASSERT_FALSE(std::filesystem::exists(folder.File("save.dat")));
    GetParam().change();
    for (int frame = 0; frame <= static_cast<int>(GetParam().seconds * 60); ++frame)
        engine::Engine::Frame(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(folder.File("save.dat")));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SaveTriggerTest,
    testing::Values(
        Trigger{"MatchEnd", [] { MatchOverScreenBuilder::Build()->OnMatchEnd(true, 27, 30, 20); },
                2.5},
        Trigger{"HealAllByAd",
                [] {
                    engine::GameObject::Create("Care")
                        ->AddComponent<TeamInjuryContentManager>()
                        ->FullHeal();
                },
                0},
        Trigger{
            "MoneyPack",
            [] { engine::GameObject::Create("Store")->AddComponent<IAPManager>()->GiveMoney(1); },
            0}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
