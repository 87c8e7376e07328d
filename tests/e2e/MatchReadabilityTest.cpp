// The match as a laptop of 1366 x 768 shows it full screen: the practice nets with the coach,
// the batting lineup, the score bar and the stroke buttons, the pause panel and the match-over
// screen. Every label is at least 12 pixels high as drawn, inside the window, clear of the
// other labels of its panel, and no sentence of ours is cut short.
#include "tests/e2e/GameSession.h"
#include "tests/e2e/LabelChecks.h"

#include "engine/core/Scene.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/StadiumScene.h"
#include "game/scenes/TutorialOverlayBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::GameSession;
using Names = StadiumSceneNames;

constexpr float SMALLEST_PIXELS = 12;

class MatchReadabilityTest : public testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<GameSession>(GameSession::FreshFolder("match-readability"), 4);
        ASSERT_TRUE(game->started);
        // Shrinking stops at the floor of the window's pixels, as it does when drawn there.
        engine::UiSystem::Instance().SetPixelsPerUnit(scale);
    }
    void TearDown() override {
        game.reset();
        engine::UiSystem::Instance().SetPixelsPerUnit(1);
    }

    // Checks the labels shown now; overlaps within `root`, the panel the screen is made of.
    void Check(const char* screen, const char* root) {
        engine::GameObject* panel = game->driver->Find(root);
        ASSERT_NE(panel, nullptr) << screen << ": no " << root;
        ASSERT_TRUE(game->driver->IsVisible(*panel)) << screen << ": " << root << " is hidden";
        std::vector<std::string> faults = e2e::LabelFaults(*game->driver, scale, SMALLEST_PIXELS);
        for (const std::string& fault : e2e::LabelFaults(*game->driver, scale, 0, panel))
            faults.push_back(fault);
        for (const std::string& fault : faults)
            ADD_FAILURE() << screen << ": " << fault;
        EXPECT_FALSE(e2e::ShownLabels(*game->driver, panel).empty()) << screen;
    }
    static bool InScene(const char* name) {
        engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
        return scene && scene->name() == name;
    }

    const float scale = engine::Letterbox({1366, 768}).Scale();
    std::unique_ptr<GameSession> game;
};

TEST_F(MatchReadabilityTest, EveryMatchScreenReadsAt1366x768) {
    FirstRunAutoplay firstRun(*game->driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.PlayUntil([this] {
        return InScene(BrevaneUtils::System::ScenesManager::TUTORIAL_SCENE) &&
               game->driver->IsVisible(TutorialOverlayNames::CARD);
    }));
    game->driver->RunSeconds(1);
    Check("the practice coach", TutorialOverlayNames::CARD);
    ASSERT_TRUE(firstRun.PlayUntil([this] {
        return InScene(BrevaneUtils::System::ScenesManager::MENU_SCENE) &&
               game->driver->IsVisible(MenuSceneNames::PLAY_BUTTON);
    })) << firstRun.Failure();

    SeasonAutoplay season(
        *game->driver, [](const std::string&) {},
        [](engine::test::UiDriver&, std::string& failure) {
            failure = "in the stadium";
            return false;
        });
    season.Play(1);
    ASSERT_TRUE(game->driver->RunUntil(
        [this] { return game->driver->IsVisible(Names::LINEUP_CONTINUE); }, 60));
    game->driver->RunSeconds(2);
    Check("the batting lineup", Names::LINEUP_WINDOW);

    MatchAutoplay match(*game->driver, [](const std::string&) {});
    ASSERT_TRUE(match.ContinueLineup());
    auto* bdm = engine::FindObjectOfType<BallDataManager>();
    ASSERT_NE(bdm, nullptr);
    ASSERT_TRUE(game->driver->RunUntil([bdm] { return bdm->Swipable(); }, 60));
    Check("the score bar", Names::HUD_HOLDER);
    Check("the strokes and switches", Names::HUD_CANVAS);

    ASSERT_TRUE(game->driver->Click(Names::PAUSE_BUTTON));
    game->driver->RunSeconds(1);
    Check("the pause panel", Names::PAUSE_PANEL);
    ASSERT_TRUE(game->driver->Click(Names::RESUME_BUTTON));

    ASSERT_TRUE(match.TurnOnAutoSimulation(*bdm));
    ASSERT_TRUE(game->driver->RunUntil(
        [this] { return game->driver->IsVisible(MatchOverScreenNames::SCREEN); },
        MatchAutoplay::MATCH_TIMEOUT_SECONDS));
    game->driver->RunSeconds(3);
    Check("the match-over screen", MatchOverScreenNames::SCREEN);
    for (const std::string& cut : e2e::CutSentences())
        ADD_FAILURE() << "a panel not opened here: " << cut;
}

}  // namespace
