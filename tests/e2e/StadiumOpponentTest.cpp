// The stadium wears the colours of the match it shows: the next fixture's for a match, the
// replayed match's for a replay, whatever the season has moved on to since.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/MatchSeason.h"
#include "game/match/ReplayController.h"
#include "game/match/ReplayRequest.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/NationalityHelper.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/ui/FlagArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;

constexpr const char* SEASON_TAB = "NavigationBar/Tab2";

// Every colour the renderers under `root` draw with, their vertex colours included.
std::vector<Color> ColoursUnder(const GameObject* root) {
    std::vector<Color> colours;
    if (!root)
        return colours;
    for (const auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        colours.push_back(renderer->color);
        if (renderer->mesh)
            colours.insert(colours.end(), renderer->mesh->colors.begin(),
                           renderer->mesh->colors.end());
    }
    return colours;
}

bool Wears(const GameObject* root, Color kit) {
    const std::vector<Color> colours = ColoursUnder(root);
    return std::find(colours.begin(), colours.end(), kit) != colours.end();
}

// The object of that name anywhere in the scene shown.
const GameObject* Named(const std::string& name) {
    std::vector<const GameObject*> open;
    for (const GameObject* root : engine::Engine::Scenes().GetActiveScene()->GetRootGameObjects())
        open.push_back(root);
    while (!open.empty()) {
        const GameObject* at = open.back();
        open.pop_back();
        if (at->name() == name)
            return at;
        for (const auto& child : at->children())
            open.push_back(child.get());
    }
    return nullptr;
}

Color Kit(Nationality nation) {
    return GameSceneManager::JerseyOf(nation);
}

class StadiumOpponentTest : public testing::Test {
  protected:
    void SetUp() override {
        const std::string folder = e2e::GameSession::FreshFolder("stadium-opponent");
        {
            e2e::GameSession first(folder, 5);
            ASSERT_TRUE(first.started);
            FirstRunAutoplay firstRun(*first.driver, [](const std::string&) {});
            ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
            engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
            engine::PlayerPrefs::Save();
        }
        session = std::make_unique<e2e::GameSession>(folder, 5);
        auto& driver = *session->driver;
        ASSERT_TRUE(driver.RunUntil(
            [] { return engine::Engine::Scenes().GetActiveScene()->name() == "Menu"; }, 30));
        // The season tab draws the season's fixtures once the menu's curtain is open.
        driver.RunSeconds(2);
        ASSERT_TRUE(driver.Click(SEASON_TAB));
        ASSERT_TRUE(driver.RunUntil([&] { return driver.IsVisible(SeasonScreenNames::PLAY); }, 5));
        next = MatchSeason::Opponent();
        ASSERT_NE(next, Nationality::None);
        // Another nation, in colours of its own, so what the ground wears tells the two apart.
        const Nationality user = GameSceneManager::UserNationality();
        for (int n = 0; n < static_cast<int>(Nationality::None); ++n) {
            const auto nation = static_cast<Nationality>(n);
            if (nation != next && nation != user && !(Kit(nation) == Kit(next)) &&
                !(Kit(nation) == Kit(user))) {
                other = nation;
                break;
            }
        }
        ASSERT_NE(other, Nationality::None);
    }
    void TearDown() override { session.reset(); }

    // The stadium's manager, once its intro has shown the flags.
    GameSceneManager* Arrive() {
        auto& driver = *session->driver;
        EXPECT_TRUE(
            driver.RunUntil([] { return engine::FindObjectOfType<GameSceneManager>(); }, 20));
        driver.RunSeconds(0.5);
        return engine::FindObjectOfType<GameSceneManager>();
    }

    // What the ground shows of the opponent, against the nation it should show.
    void ExpectDressedAs(GameSceneManager& gsm, Nationality shown, Nationality notShown) {
        const std::string name = NationalityHelper::NationalityToString(shown);
        EXPECT_EQ(gsm.OpponentNationNationality, shown);
        ASSERT_TRUE(gsm.OpponentNationImage);
        FlagArt flags;
        EXPECT_EQ(gsm.OpponentNationImage->sprite.name, flags.Flag(shown).name);
        EXPECT_EQ(gsm.GetOpponentTeamJersey(), Kit(shown));
        for (const char* figure : {"Bowler", "Keeper"}) {
            EXPECT_TRUE(Wears(Named(figure), Kit(shown))) << figure << " " << name;
            EXPECT_FALSE(Wears(Named(figure), Kit(notShown))) << figure << " " << name;
        }
        const GameObject* boards = Named("AdvertisingBoards");
        EXPECT_TRUE(Wears(boards, Kit(shown))) << "the boards do not show " << name;
        EXPECT_FALSE(Wears(boards, Kit(notShown))) << "the boards show the other side";
        const BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        ASSERT_NE(bdm, nullptr);
        EXPECT_EQ(bdm->Card().sheet.opponent, name) << "the card's bowlers are another side's";
    }

    std::unique_ptr<e2e::GameSession> session;
    Nationality next = Nationality::None;
    Nationality other = Nationality::None;
};

TEST_F(StadiumOpponentTest, AMatchIsDressedForTheNextFixture) {
    ASSERT_TRUE(session->driver->Click(SeasonScreenNames::PLAY));
    GameSceneManager* gsm = Arrive();
    ASSERT_NE(gsm, nullptr);
    ExpectDressedAs(*gsm, next, other);
}

TEST_F(StadiumOpponentTest, AReplayIsDressedForTheMatchItReplaysNotTheNextFixture) {
    // A match of an earlier season, its bowling as the kept card has it.
    MatchSheet kept;
    kept.season = 7;
    kept.match = 4;
    kept.target = 120;
    kept.bowlingSeed = 4242;
    kept.bowlers = {"Bowler A", "Bowler B", "Bowler C", "Bowler D", "Bowler E"};
    kept.fielders = {"Fielder A", "Fielder B"};
    kept.club = NationalityHelper::NationalityToString(GameSceneManager::UserNationality());
    kept.opponent = NationalityHelper::NationalityToString(other);
    ReplayRequest::Play(kept);
    GameSceneManager* gsm = Arrive();
    ASSERT_NE(gsm, nullptr);
    ASSERT_NE(engine::FindObjectOfType<ReplayController>(), nullptr) << "no replay was built";
    ExpectDressedAs(*gsm, other, next);
    // The replay's card is headed as the kept one, so each over falls to the bowler who bowled
    // it then.
    const MatchSheet& card = engine::FindObjectOfType<BallDataManager>()->Card().sheet;
    EXPECT_EQ(card.season, kept.season);
    EXPECT_EQ(card.match, kept.match);
    EXPECT_EQ(card.bowlingSeed, kept.bowlingSeed);
    EXPECT_EQ(card.bowlers, kept.bowlers);
    EXPECT_EQ(card.fielders, kept.fielders);
}

}  // namespace
