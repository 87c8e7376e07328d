// The practice session: an over in the stadium that changes nothing in the club, the coach's
// lessons moving on with what they teach, and Continue doing the tutorial's end-of-match
// bookkeeping before it goes back to the menu.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/PracticeOverController.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/StadiumScene.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/tutorials/TutorialHandler.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/tutorials/TutorialScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace {

using BrevaneUtils::System::ScenesManager;
using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;
using Over = PracticeOverController;

constexpr const char* CONTINUE = "SessionCard/ContinueButton";
// The intro's fly-around and the curtain, with a little to spare.
constexpr double INTRO_SECONDS = 14;
constexpr double OVER_SECONDS = 240;

// What a visit to the nets must leave as it was.
struct Club {
    std::string money, fans;
    int matchNo = 0, seasonNo = 0;
    std::vector<std::pair<float, PlayerInjuryLevel>> players;
    bool operator==(const Club&) const = default;

    static Club Now() {
        Club club;
        Overseer* user = OverseerManager::UserOverseer();
        club.money = user->money.GetFormattedString();
        club.fans = user->fanFollowers.GetFormattedString();
        for (Player* p : user->assignedTeam->playingXI)
            club.players.emplace_back(p->playerCurrentConfidence, p->injuryLevel);
        if (auto* relay = MatchProgressionRelay::Instance()) {
            club.matchNo = relay->MatchNo;
            club.seasonNo = relay->SeasonNo;
        }
        return club;
    }
};

class PracticeNetsTest : public testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<e2e::GameSession>(
            e2e::GameSession::FreshFolder("nets-" + std::to_string(::getpid())), 5);
        ASSERT_TRUE(session->started);
        FirstRunAutoplay firstRun(*session->driver, [](const std::string&) {});
        ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    }
    void TearDown() override { session.reset(); }

    engine::test::UiDriver& Driver() { return *session->driver; }
    // Back to the nets as the auction's NEXT sends a club there, at the given tutorial step.
    void OpenNets(int step, bool matchTutorialDone, double wait = INTRO_SECONDS) {
        PlayerPrefs::SetInt(Keys::TutorialNum, step);
        PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, matchTutorialDone ? 1 : 0);
        ScenesManager::Instance()->SceneLoader(ScenesManager::TUTORIAL_SCENE);
        Driver().RunSeconds(wait);
        over = engine::FindObjectOfType<Over>();
        ASSERT_NE(over, nullptr);
        bdm = over->match.Get();
    }
    std::string Entry() const {
        TutorialMaster* master = TutorialMaster::Instance();
        TutorialHandler* handler = master ? master->CurrentHandler() : nullptr;
        if (!master || !master->IsTutorialShowing() || !handler || !handler->HasEntryLeft())
            return "";
        return handler->Tutorials[static_cast<size_t>(handler->TutorialNum)].TutorialName;
    }
    void ReadTheCard() {
        for (int taps = 0; taps < 5 && Driver().IsVisible(TutorialOverlayNames::TAP_HINT); ++taps)
            Driver().Click(TutorialOverlayNames::CARD);
    }
    // Waits for the shot window and presses its first live button; false when the over ended.
    bool PressInTheWindow() {
        Driver().RunUntil([this] { return bdm->Swipable() || over->OverDone(); }, 60);
        if (!bdm->Swipable())
            return false;
        return Driver().Click(bdm->LiveButtons().front()->gameObject()->name());
    }
    // Until the over is done, and a frame more: the coach raises a control a frame later.
    void FinishTheOver() {
        Driver().RunUntil([this] { return over->OverDone(); }, OVER_SECONDS);
        Driver().Step();
    }
    bool InMenu() const {
        engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
        return scene && scene->name() == ScenesManager::MENU_SCENE;
    }

    std::unique_ptr<e2e::GameSession> session;
    Over* over = nullptr;
    BallDataManager* bdm = nullptr;
};

// The over draws on a copy of the game's random stream, so the seasons after it play as if the
// club had never been to the nets.
TEST_F(PracticeNetsTest, TheOverIsSixBallsThatChangeNothingInTheClub) {
    Club before = Club::Now();
    engine::Random::State stream = engine::Random::GetState();
    OpenNets(2, false);
    ReadTheCard();
    FinishTheOver();
    ASSERT_TRUE(over->OverDone());
    EXPECT_TRUE(engine::Random::GetState() == stream) << "the over drew on the game's stream";
    EXPECT_EQ(bdm->BallCount(), 6);
    EXPECT_EQ(bdm->CurrentInnings().MaxOvers(), Over::OVERS);
    EXPECT_TRUE(Driver().IsVisible(CONTINUE));
    ASSERT_TRUE(Driver().Click(CONTINUE));
    ASSERT_TRUE(Driver().RunUntil([this] { return InMenu(); }, 5));
    EXPECT_EQ(Club::Now(), before);
}

// Each lesson waits for what it teaches: the first ball waits for the welcome to be read, a
// stroke in the window moves on from when to press, a second from SAFE and RISK, AUTO switched
// on from AUTO; the end of the over brings the way back.
TEST_F(PracticeNetsTest, TheCoachMovesOnWithWhatEachLessonTeaches) {
    OpenNets(2, false);
    EXPECT_EQ(Entry(), "InTheNets");
    Driver().RunSeconds(3);
    EXPECT_EQ(bdm->Phase(), BallPhase::Waiting) << "a ball was bowled under the welcome";
    ReadTheCard();
    EXPECT_EQ(Entry(), Over::WHEN_TO_PRESS);
    Driver().RunUntil(
        [this] {
            return !bdm->LiveButtons().empty() &&
                   bdm->LiveButtons().front()->gameObject()->activeInHierarchy();
        },
        60);
    ASSERT_TRUE(Driver().Click(bdm->LiveButtons().front()->gameObject()->name()));
    EXPECT_EQ(Entry(), Over::WHEN_TO_PRESS) << "an early press moved the lesson on";
    ASSERT_TRUE(PressInTheWindow());
    EXPECT_EQ(Entry(), Over::SAFE_AND_RISK);
    ASSERT_TRUE(PressInTheWindow());
    EXPECT_EQ(Entry(), Over::AUTO);
    Driver().Step();
    ASSERT_TRUE(Driver().Click(StadiumSceneNames::AUTO_TOGGLE));
    EXPECT_TRUE(bdm->AutoSimulate_B);
    EXPECT_EQ(Entry(), Over::AUTO_BATS);
    FinishTheOver();
    EXPECT_EQ(Entry(), Over::BACK_TO_THE_CLUB);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "AUTO's speed outlived the over";
    EXPECT_TRUE(Driver().IsReachable(*Driver().Find(CONTINUE)));
}

// The tap that skips the intro brings the coach up; it is not taken as a read of his first line.
TEST_F(PracticeNetsTest, TheTapThatSkipsTheIntroLeavesTheWelcomeToBeRead) {
    OpenNets(2, false, 2);
    ASSERT_TRUE(Driver().Click(StadiumSceneNames::INTRO_SKIP));
    ASSERT_EQ(Entry(), "InTheNets");
    TutorialHandler* handler = TutorialMaster::Instance()->CurrentHandler();
    EXPECT_EQ(handler->InternalTutorialNum, 1) << "the first line was passed over unread";
}

// The lessons the nets move on are entries of the shipped nets step that wait for them.
TEST(PracticeNetsScript, EveryLessonIsAWaitingEntryOfTheNetsStep) {
    const TutorialScript* script = TutorialScript::Shipped();
    ASSERT_NE(script, nullptr);
    const auto& entries = script->steps.at(SampleSceneNames::TUTORIAL_STEP).entries;
    for (const char* lesson : {Over::WHEN_TO_PRESS, Over::SAFE_AND_RISK, Over::AUTO,
                               Over::AUTO_BATS, Over::BACK_TO_THE_CLUB}) {
        auto it = std::find_if(entries.begin(), entries.end(), [lesson](const TutorialHelper& e) {
            return e.TutorialName == lesson;
        });
        ASSERT_NE(it, entries.end()) << lesson;
        EXPECT_TRUE(it->WaitForRightResponse) << lesson;
    }
    EXPECT_EQ(entries.back().TutorialName, Over::BACK_TO_THE_CLUB);
}

struct ReturnCase {
    const char* name;
    bool menuCompleted;
    bool matchCompleted;
    int stepBefore;
    int stepAfter;
};

std::ostream& operator<<(std::ostream& out, const ReturnCase& c) {
    return out << c.name;
}

class PracticeNetsReturnTest : public PracticeNetsTest,
                               public testing::WithParamInterface<ReturnCase> {};

TEST_P(PracticeNetsReturnTest, ContinueKeepsTheBooksAndReturnsToTheMainMenu) {
    PlayerPrefs::SetInt(Keys::TutorialCompletedKey, GetParam().menuCompleted ? 1 : 0);
    OpenNets(GetParam().stepBefore, GetParam().matchCompleted);
    if (!GetParam().matchCompleted) {
        ReadTheCard();
        FinishTheOver();
    }
    ASSERT_TRUE(Driver().Click(CONTINUE));
    ASSERT_TRUE(Driver().RunUntil([this] { return InMenu(); }, 5));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TutorialNum), GetParam().stepAfter);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::InGameTutorialCompletedKey), 1);
    GlobalDefines* flags = GlobalDefines::Instance();
    EXPECT_TRUE(flags->launchMenuSceneFromMainMenu);
    EXPECT_FALSE(flags->launchMenuSceneFromSponsorSelect);
    EXPECT_FALSE(flags->enableTutorial);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, PracticeNetsReturnTest,
    testing::Values(ReturnCase{"FirstRunFromTheAuction", false, false, 2, 5},
                    ReturnCase{"AgainBeforeTheMenuTutorialEnds", false, true, 6, 5},
                    ReturnCase{"AfterTheMenuTutorialEnded", true, true, 7, 7}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

// Once the match's tutorial is done the nets bowl nothing: the session card is there at once.
TEST_F(PracticeNetsTest, ALaterVisitShowsTheSessionCardAndNoCoach) {
    OpenNets(5, true);
    EXPECT_EQ(Entry(), "");
    EXPECT_FALSE(over->Practising());
    EXPECT_TRUE(Driver().IsVisible(CONTINUE));
    EXPECT_EQ(bdm->BallCount(), 0);
}

// The arrows are strokes in the nets: a keyboard alone leaves them with Enter.
TEST_F(PracticeNetsTest, EnterTakesTheSessionCardOn) {
    OpenNets(5, true);
    ASSERT_TRUE(Driver().IsVisible(CONTINUE));
    auto& platform = static_cast<engine::HeadlessPlatform&>(session->app->platform());
    platform.Inject(engine::InputEvent::KeyDown(engine::Key::Enter));
    platform.Inject(engine::InputEvent::KeyUp(engine::Key::Enter));
    EXPECT_TRUE(Driver().RunUntil([this] { return InMenu(); }, 5));
}

TEST_F(PracticeNetsTest, ContinuePressedTwiceLeavesOnce) {
    OpenNets(5, true);
    int arrivals = 0;
    engine::Engine::Scenes().sceneLoaded.Add(&arrivals, [&arrivals](engine::Scene& scene) {
        if (scene.name() == ScenesManager::MENU_SCENE)
            ++arrivals;
    });
    auto* button = Driver().Get<engine::Button>(CONTINUE);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_FALSE(button->interactable());
    Driver().RunSeconds(4);
    engine::Engine::Scenes().sceneLoaded.Remove(&arrivals);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
