// Every scene of the build list, taken from the catalogue itself: loaded in the running game as
// the scene flow loads it, each builds, runs a while without an error, and gives every button
// of its UI the graphic that shows the button's state.
#include "tests/e2e/GameSession.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ScenesManager.h"
#include "game/scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

using BrevaneUtils::System::ScenesManager;

// Seconds a scene runs after its load: past the curtain and the screens' delayed fills.
constexpr double RUN_SECONDS = 3;
constexpr double BOOT_SECONDS = 30;

std::vector<std::string> CataloguedScenes() {
    std::vector<std::string> names;
    for (const engine::SceneDefinition& scene : SceneCatalog::BuildList()) {
        if (scene.build && scene.name != SceneCatalog::BOOT_SCENE)
            names.push_back(scene.name);
    }
    return names;
}

bool InScene(const std::string& name) {
    const engine::Scene* active = engine::Engine::Scenes().GetActiveScene();
    return active && active->name() == name;
}

class SceneCatalogTest : public testing::TestWithParam<std::string> {};

TEST_P(SceneCatalogTest, BuildsRunsAndWiresEveryButton) {
    GameSession game(GameSession::FreshFolder("catalogue-" + GetParam()));
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(
        game.driver->RunUntil([] { return InScene(ScenesManager::MENU_SCENE); }, BOOT_SECONDS))
        << "the boot flow reaches the menu";
    test_support::LogCapture log;
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow(GetParam()));
    game.driver->RunSeconds(RUN_SECONDS);
    EXPECT_TRUE(InScene(GetParam())) << "the scene is still the active one";
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    }
    const auto buttons = engine::Engine::FindObjectsOfType<engine::Selectable>(true);
    EXPECT_FALSE(buttons.empty()) << "the scene has controls";
    // One not woken yet takes the graphic on its own object when it wakes.
    for (const engine::Selectable* button : buttons) {
        EXPECT_TRUE(button->targetGraphic || button->GetComponent<engine::Graphic>())
            << GetParam() << ": " << button->gameObject()->name()
            << " has no graphic to show its state";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SceneCatalogTest, testing::ValuesIn(CataloguedScenes()),
                         [](const auto& info) { return test_support::RowName(info.param); });

}  // namespace
}  // namespace e2e
