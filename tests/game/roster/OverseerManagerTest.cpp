// The overseers at boot, and saving when the application is paused or quits.
#include "RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "engine/core/Transform.h"

#include <filesystem>

namespace roster_test {
namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;

// Boots the club managers over authored data in a temporary folder, then checks which overseer
// becomes the user's, when the save file appears and what is left in the static registries. Each
// test calls world.Boot itself, after any change to world.data, since the boot steps work from
// that data. Member order matters: folder is declared before world, so it exists when world takes
// its path and is destroyed only after world.
class OverseerManagerTest : public testing::Test {
  protected:
    bool SaveFileExists() const {
        return std::filesystem::exists(world.managers.saveSystem->SavePath());
    }
    test_support::TempFolder folder;
    RosterWorld world{folder.Path()};
};

TEST_F(OverseerManagerTest, BootPicksTheUsersOverseerAndRebuildsTheAuthoredAmounts) {
    world.Boot();
    ASSERT_NE(world.User(), nullptr);
    EXPECT_EQ(world.User()->overseerIdentifier, "PlayerOverseer");
    const Overseer* rival = world.FindOverseer("RivalOverseer");
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->money.InternalNumber(), 2500000) << "2.5 x 1000^2 as authored";
}

TEST_F(OverseerManagerTest, WithSeveralUsersOverseersTheLastOneMetWins) {
    world.data.overseers.front()->controlMode = ControlMode::Player;
    world.data.overseers.back()->controlMode = ControlMode::Player;
    world.Boot();
    EXPECT_EQ(world.User(), world.data.overseers.back());
}

TEST_F(OverseerManagerTest, PausingInTheMenuSavesAndPausingInAMatchDoesNot) {
    world.Boot("S3_Stadium_2");
    engine::Engine::SendApplicationPause(true);
    // The boot steps have run by now too, so this also shows that booting alone writes no file;
    // otherwise the check after the menu pause would prove nothing.
    EXPECT_FALSE(SaveFileExists()) << "pausing in the stadium saves nothing";
    engine::Engine::SendApplicationPause(false);
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    engine::Engine::SendApplicationPause(true);
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(OverseerManagerTest, QuittingSavesAsksToEndAndLeavesTheSaveRegistry) {
    world.Boot("S3_Stadium_2");
    engine::Engine::SendApplicationQuit();
    EXPECT_TRUE(SaveFileExists()) << "quitting saves in any scene";
    EXPECT_TRUE(engine::Engine::QuitRequested());
    EXPECT_FALSE(SaveSystem::AddToRegistry.Contains(world.managers.overseers));
}

TEST_F(OverseerManagerTest, EverySaveableLeavesTheRegistryWhenItsObjectIsGone) {
    world.Boot();
    EXPECT_TRUE(SaveSystem::AddToRegistry.Contains(world.managers.overseers));
    EXPECT_TRUE(SaveSystem::AddToRegistry.Contains(world.managers.teams));
    EXPECT_TRUE(SaveSystem::AddToRegistry.Contains(world.managers.playerPool));
    // The boot root holds every manager and the dispatcher that forwards to the data assets.
    engine::Destroy(world.managers.saveSystem->transform()->parent()->gameObject());
    // A frame is run between Destroy and the checks so that the engine can finish the removal. The
    // registries are static, so an entry left in one would outlast the object it points to.
    engine::Engine::Frame(1.0 / 60);
    EXPECT_TRUE(SaveSystem::AddToRegistry.Empty());
    EXPECT_TRUE(PlayerPoolManager::AddToRegistry.Empty());
    EXPECT_TRUE(TeamsManager::AddToRegistry.Empty());
    EXPECT_TRUE(OverseerManager::AddToRegistry.Empty());
}

}  // namespace
}  // namespace roster_test
