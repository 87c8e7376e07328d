// Campaign time spent outside the menu, where the ticker stands still, is paid whichever way the
// game ends there: a quit settles it before its save, and after a kill the next start pays it.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/match/BallDataManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;
using e2e::GameSession;

constexpr int SECONDS_IN_THE_STADIUM = 30;
constexpr int SECONDS_AWAY = 60;

// The first run, the business purchases of the menu (campaigns among them), then the stadium of
// the first match.
bool IntoTheStadiumWithCampaigns(GameSession& game) {
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    if (!game.started || !firstRun.Play())
        return false;
    SeasonAutoplay season(
        *game.driver, [](const std::string&) {},
        [](engine::test::UiDriver&, std::string& failure) {
            failure = "in the stadium";
            return false;
        });
    season.Play(1);
    return engine::FindObjectOfType<BallDataManager>() != nullptr;
}

bool InTheMenu(GameSession& game) {
    return game.driver->RunUntil(
        [] {
            const engine::Scene* active = engine::Engine::Scenes().GetActiveScene();
            return active && active->name() == AdCampaignRewardHandler::MENU_SCENE;
        },
        30);
}

// The money with the welcome-back sum still on offer counted in, once the menu has settled the
// time away.
mpz_class Owed(GameSession& game) {
    const bool inTheMenu = game.started && InTheMenu(game);
    game.driver->RunSeconds(0.05);
    const AdCampaignRewardHandler* ticker = AdCampaignRewardHandler::Instance();
    const Overseer* user = OverseerManager::UserOverseer();
    if (!inTheMenu || !ticker || !user)
        return -1;
    return user->money.InternalNumber() + ticker->OfflineEarnings.InternalNumber();
}

mpz_class OwedOnTheNextStart(const std::string& folder) {
    GameSession next(folder, 4);
    return Owed(next);
}

class CampaignTimeKillTest : public testing::Test {
  protected:
    void SetUp() override { engine::Clock::SetCurrent(&clock); }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    // Some seconds in the stadium after a save there, then the game ends by `quit` or by a kill;
    // what the club holds a minute later.
    static std::string Folder(const std::string& name) {
        return GameSession::FreshFolder("campaign-time-" + std::to_string(getpid()) + "-" + name);
    }

    mpz_class AfterTheStadium(const std::string& name, bool quit) {
        const std::string folder = Folder(name);
        {
            GameSession game(folder, 4);
            if (!IntoTheStadiumWithCampaigns(game))
                return -1;
            const AdCampaignRewardHandler* ticker = AdCampaignRewardHandler::Instance();
            if (!ticker || ticker->RewardPerSecond.InternalNumber() == 0)
                return -1;
            clock.AdvanceSeconds(SECONDS_IN_THE_STADIUM);
            if (!SaveSystem::Instance() || !SaveSystem::Instance()->SaveGame())
                return -1;
            if (quit) {
                game.Quit();
            } else {
                game.quit = true;
            }
        }
        clock.AdvanceSeconds(SECONDS_AWAY);
        return OwedOnTheNextStart(folder);
    }

    engine::FakeClock clock{engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Local)};
};

TEST_F(CampaignTimeKillTest, AKillAfterASaveInTheStadiumLosesNoCampaignTime) {
    const mpz_class quit = AfterTheStadium("quit", true);
    clock.AdvanceSeconds(-(SECONDS_IN_THE_STADIUM + SECONDS_AWAY));
    const mpz_class killed = AfterTheStadium("killed", false);
    ASSERT_GT(quit, 0) << "no campaign ran into the stadium";
    EXPECT_EQ(killed, quit);
}

// A save made while "WELCOME BACK!" waits for its answer (the first lasting change of the visit)
// and then a kill: the next start still holds the sum.
TEST_F(CampaignTimeKillTest, AKillBeforeTheWelcomeBackIsAnsweredKeepsTheSum) {
    const std::string folder = Folder("welcome-back");
    {
        GameSession game(folder, 4);
        ASSERT_TRUE(IntoTheStadiumWithCampaigns(game));
        game.Quit();
    }
    clock.AdvanceSeconds(SECONDS_AWAY);
    mpz_class offered;
    mpz_class pending;
    {
        GameSession game(folder, 4);
        offered = Owed(game);
        pending = AdCampaignRewardHandler::Instance()->OfflineEarnings.InternalNumber();
        ASSERT_GT(pending * 100, offered) << "too little earned while away to tell";
        ASSERT_TRUE(SaveSystem::Instance()->SaveGame());
        game.quit = true;
    }
    // The save keeps four figures of the amount, and the next start's first ticks add a little.
    const mpz_class kept = OwedOnTheNextStart(folder);
    EXPECT_GE(kept * 1000, offered * 999) << "the sum was lost";
    EXPECT_LE(kept * 100, offered * 101) << "the sum was paid twice";
}

}  // namespace
