// The real game, headless: a club whose XI is gravely injured and without confidence is refused
// its match, cares for the XI through FIX on the team screen, and then its match starts.
#include "tests/e2e/GameSession.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/autoplay/CareAutoplay.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/tutorials/TutorialMaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::ScenesManager;
using e2e::GameSession;

bool InScene(const char* name) {
    // There may be no active scene, which counts as not being in the one asked for.
    engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == name;
}

void PutTheTutorialBehind() {
    // The preference covers whatever reads the stored key, while the live tutorial, if there is
    // one, must be told as well because it keeps a completed flag of its own.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    if (TutorialMaster* tutorial = TutorialMaster::Instance()) {
        tutorial->TutorialCompleted = 1;
        tutorial->DeactivateTutorial();
    }
}

// Every XI player gravely injured, at the bottom of his confidence band, and no money.
void WreckTheXI() {
    Overseer* user = OverseerManager::UserOverseer();
    for (Player* player : user->assignedTeam->playingXI) {
        player->injuryLevel = PlayerInjuryLevel::LevelTwo;
        // Set to the lower end of each player's own range, so the value is low but still valid for
        // him.
        player->playerCurrentConfidence =
            static_cast<float>(player->GetMinimumValueOfConfidenceRange());
    }
    // With nothing to spend, the care has to come from the house ads that the expected log lines
    // name.
    user->money.SetToZero();
}

// Once nothing covers it (the curtain opens after every arrival).
bool PressWhenShown(engine::test::UiDriver& driver, const char* name) {
    // The click is part of the condition, so it is tried again until it lands. RunUntil stops at
    // the first true, so one successful press is made, and false means that none succeeded within
    // the limit.
    return driver.RunUntil([&] { return driver.IsVisible(name) && driver.Click(name); }, 10);
}

TEST(CareJourneyTest, AGravelyInjuredXIGoesFromTheRefusedStartThroughFixToItsMatch) {
    GameSession game(GameSession::FreshFolder("care-journey"), 5);
    ASSERT_TRUE(game.started);
    engine::test::UiDriver& driver = *game.driver;
    FirstRunAutoplay first(driver, [](const std::string&) {});
    // The first run comes before the wrecking because it brings the club to the point where it has
    // an XI to injure.
    ASSERT_TRUE(first.Play()) << first.Failure();
    PutTheTutorialBehind();
    WreckTheXI();
    ASSERT_TRUE(PressWhenShown(driver, MenuSceneNames::PLAY_BUTTON));
    ASSERT_TRUE(PressWhenShown(driver, SeasonScreenNames::PLAY));
    ASSERT_TRUE(
        driver.RunUntil([&] { return driver.IsVisible(MenuSceneNames::CONFIRMATION_BOX); }, 5));
    // The box is only read here and left open, because CareForRefusedStart answers it itself.
    EXPECT_EQ(driver.ReadText("PositiveButton"), "FIX");
    std::vector<std::string> lines;
    CareAutoplay care(driver, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(care.CareForRefusedStart()) << care.Failure();
    // Checked on the club's state as well as in the log, so lines that claim a cure are not
    // enough.
    EXPECT_FALSE(CareAutoplay::HasGraveInjury());
    EXPECT_TRUE(CareAutoplay::ConfidentEnough());
    // Must stop the test when it fails, since the three lines are indexed next. Further lines are
    // allowed.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "care: the season screen refused the match; answered FIX");
    EXPECT_EQ(lines[1], "care: watched the house ad for every injury healed");
    EXPECT_EQ(lines[2], "care: watched the house ad for every player at full confidence");
    // The same two presses that were refused before now have to lead to the stadium, so the care
    // is what made the difference.
    ASSERT_TRUE(PressWhenShown(driver, MenuSceneNames::PLAY_BUTTON));
    ASSERT_TRUE(PressWhenShown(driver, SeasonScreenNames::PLAY));
    EXPECT_TRUE(driver.RunUntil([] { return InScene(ScenesManager::STADIUM_SCENE); }, 10))
        << "the match never started";
}

}  // namespace
