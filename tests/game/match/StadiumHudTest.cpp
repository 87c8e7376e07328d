// The match's screen controls as the stadium builds them: the auto-play switch keeps a face that
// says whether it is on.
#include "tests/support/FreshEngineTest.h"
#include "tests/support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/scenes/StadiumHud.h"
#include "game/ui/Theme.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;

// The fills of the pictures of the switch that are drawn now.
std::vector<Color> DrawnFaces(const engine::Toggle& toggle) {
    // Fills come back in the order the engine lists the pictures. A hidden picture adds nothing,
    // so a switch that draws neither face gives an empty list.
    std::vector<Color> fills;
    for (const engine::Image* image : toggle.gameObject()->GetComponentsInChildren<engine::Image>())
        if (image->isActiveAndEnabled())
            fills.push_back(image->sprite.fill);
    return fills;
}

class StadiumHudTest : public test_support::FreshEngineTest {};

TEST_F(StadiumHudTest, TheAutoSwitchShowsAFaceOffAndAGreenFaceOn) {
    test_support::TempFolder folder;
    engine::PlayerPrefs::Open(folder.Path());
    engine::GameObject* root = engine::GameObject::Create("Match");
    auto* bdm = root->AddComponent<BallDataManager>();
    auto* gsm = root->AddComponent<GameSceneManager>();
    BuildStadiumHud(*bdm, *gsm);
    // A frame runs before the switch is looked up. The assertion after it ends the test before a
    // null pointer could be dereferenced.
    engine::Engine::Frame(0.01f);
    ASSERT_TRUE(bdm->AutoSimulationButton);
    engine::Toggle& toggle = *bdm->AutoSimulationButton;
    // Off and on are walked twice, so a face that changes once and then sticks, or that never
    // changes back, fails at the third or fourth step.
    const struct {
        bool on;
        Color face;
    } steps[] = {{false, Theme::SLATE_DARK},
                 {true, Theme::GREEN},
                 {false, Theme::SLATE_DARK},
                 {true, Theme::GREEN}};
    for (const auto& step : steps) {
        toggle.SetIsOn(step.on);
        engine::Engine::Frame(0.01f);
        EXPECT_EQ(bdm->AutoSimulate_B, step.on);
        // The whole list is compared, so exactly one picture may be drawn. With both faces
        // showing, the list would hold two fills and fail even though the right colour is among
        // them.
        EXPECT_EQ(DrawnFaces(toggle), std::vector<Color>{step.face}) << "on: " << step.on;
    }
}

}  // namespace
