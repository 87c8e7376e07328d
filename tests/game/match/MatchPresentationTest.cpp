// The match's presentation pieces: the camera list and stroke-camera table, switching and the
// cache camera, field-of-view easing, clip lengths, the top bar's money animation and the
// opponent the match plays.
#include "tests/support/FreshEngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/BallDataManager.h"
#include "game/match/CameraManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/InGameTopBarController.h"
#include "game/persistence/SeasonPreferences.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::VirtualCamera;

// Runs whole frames until the given time is covered, so a length between two frames is rounded up:
// 0.08 s at 60 frames a second takes five frames. The small slack keeps rounding in the running
// sum from adding a frame, as when 0.1 s should take exactly six.
void Play(double seconds, double frame = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += frame)
        engine::Engine::Frame(frame);
}

class CameraManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        cm = GameObject::Create("Cameras")->AddComponent<CameraManager>();
        // The slots are filled before Setup, as the tests expect the stroke table and the cache
        // camera to hold these very objects afterwards. Each lens starts at 40, the value the
        // easing tests measure from.
        for (auto* slot :
             {&cm->BallTracker, &cm->BaseCamera, &cm->PauseCam, &cm->BallTrackerCamLeft,
              &cm->BallTrackerCamRight, &cm->BowlerAngleCam, &cm->BowlerAngleCamZoom1,
              &cm->BatterAngleCamZoom1, &cm->BowlerAngleCamBatsmanZoom, &cm->UmpireCam,
              &cm->PullCamera, &cm->CoverDriveCamera, &cm->StraightDriveCamera, &cm->OffDriveCamera,
              &cm->OnDriveCamera}) {
            *slot = GameObject::Create("Cam")->AddComponent<VirtualCamera>();
            (*slot)->fieldOfView = 40;
        }
        cm->Setup();
    }
    static bool Active(const CameraManager::Camera& c) { return c->gameObject()->activeSelf(); }
    CameraManager* cm = nullptr;
};

TEST_F(CameraManagerTest, EachStrokeHasItsCamera) {
    using S = BattingStrokes;
    // The camera is a pointer to a member, so a row names a slot, and cm->*c.camera reads that
    // slot from the fixture's manager.
    struct Case {
        S stroke;
        CameraManager::Camera CameraManager::*camera;
    };
    // Eleven strokes share four cameras, six of them the straight-drive one, so the camera cannot
    // be told from the stroke's name.
    const Case table[] = {{S::OnDrive, &CameraManager::OffDriveCamera},
                          {S::StraightDrive, &CameraManager::StraightDriveCamera},
                          {S::OffDrive, &CameraManager::OnDriveCamera},
                          {S::CoverDrive, &CameraManager::OnDriveCamera},
                          {S::CutDrive, &CameraManager::OnDriveCamera},
                          {S::SquareCut, &CameraManager::StraightDriveCamera},
                          {S::LateCut, &CameraManager::StraightDriveCamera},
                          {S::Glance, &CameraManager::StraightDriveCamera},
                          {S::LegGlide, &CameraManager::PullCamera},
                          {S::Hook, &CameraManager::StraightDriveCamera},
                          {S::Pull, &CameraManager::StraightDriveCamera}};
    // The loop below looks only for the strokes it knows; the size check is what catches an extra
    // entry.
    EXPECT_EQ(cm->BattingStrokeToCameraDict.size(), std::size(table));
    for (const Case& c : table) {
        auto it = cm->BattingStrokeToCameraDict.find(c.stroke);
        ASSERT_NE(it, cm->BattingStrokeToCameraDict.end()) << static_cast<int>(c.stroke);
        EXPECT_EQ(it->second, cm->*c.camera) << static_cast<int>(c.stroke);
    }
    EXPECT_EQ(cm->CacheCamera, cm->BowlerAngleCam);
}

// The umpire's and the batsman-zoom cameras are outside the list: switching leaves them be.
TEST_F(CameraManagerTest, SwitchingDeactivatesTheListedCamerasOnly) {
    cm->SwitchCamera(cm->PullCamera.Get());
    EXPECT_EQ(cm->InSceneActiveCamera, cm->PullCamera);
    EXPECT_TRUE(Active(cm->PullCamera));
    for (const auto* c : {&cm->BallTracker, &cm->BowlerAngleCam, &cm->OnDriveCamera,
                          &cm->StraightDriveCamera, &cm->BaseCamera})
        EXPECT_FALSE(Active(*c));
    EXPECT_TRUE(Active(cm->UmpireCam));
    EXPECT_TRUE(Active(cm->BowlerAngleCamBatsmanZoom));
    // Caching a camera does not make it live. The ordinary switch in between shows that the cached
    // one is remembered through it, and SwitchToCacheCam then goes back to it.
    cm->CacheThisCam(cm->BallTrackerCamLeft.Get());
    cm->SwitchCamera(cm->BowlerAngleCam.Get());
    cm->SwitchToCacheCam();
    EXPECT_EQ(cm->InSceneActiveCamera, cm->BallTrackerCamLeft);
    EXPECT_TRUE(Active(cm->BallTrackerCamLeft));
    EXPECT_FALSE(Active(cm->BowlerAngleCam));
}

TEST_F(CameraManagerTest, TheFieldOfViewReachesItsTargetAfterTheEasingTime) {
    // The easing works on the live camera, so a switch has to come before CameraFovSetter.
    cm->SwitchCamera(cm->BowlerAngleCam.Get());
    cm->CameraFovSetter(20, 1);
    Play(0.5);
    // Only the bounds are checked halfway, between the 40 at the start and the 20 at the end,
    // which leaves the shape of the easing curve free.
    float halfway = cm->BowlerAngleCam->fieldOfView;
    EXPECT_LT(halfway, 40);
    EXPECT_GT(halfway, 20);
    // This brings the total to 1.1 s, past the one second of the easing, so the value must have
    // arrived and stayed.
    Play(0.6);
    EXPECT_NEAR(cm->BowlerAngleCam->fieldOfView, 20, 1e-3f);
}

// A second easing stops the first and starts from wherever the live camera has got to.
TEST_F(CameraManagerTest, ASecondEasingReplacesTheFirstFromTheCurrentValue) {
    cm->SwitchCamera(cm->BowlerAngleCam.Get());
    cm->CameraFovSetter(20, 3);
    Play(1);
    float reached = cm->BowlerAngleCam->fieldOfView;
    cm->CameraFovSetter(60, 10);
    Play(1.0 / 60);
    float next = cm->BowlerAngleCam->fieldOfView;
    // The value must turn upwards at once, which fails if the first easing still pulls it towards
    // 20. It must also rise by less than 1 in a frame, which fails if the second starts again from
    // 40: an even first easing would be near 33 after one of its three seconds, a jump of almost
    // 7.
    EXPECT_GT(next, reached);
    EXPECT_LT(next - reached, 1);
    // Eleven seconds outlast both easings, so a first one left running would show here as a value
    // other than 60.
    Play(11);
    EXPECT_NEAR(cm->BowlerAngleCam->fieldOfView, 60, 1e-3f);
}

class AnimationHandlerTest : public test_support::FreshEngineTest {};

TEST_F(AnimationHandlerTest, LengthsAreTheClipsOrOneSecondWhenMissing) {
    GameObject* figure = GameObject::Create("Umpire");
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->clips = {{.name = "Out", .length = 1.6f}, {.name = "Six", .length = 1.8f}};
    auto* handler = figure->AddComponent<AnimationHandler>();
    // Called by hand with the animator and its clips already in place, as no engine frame runs in
    // this test.
    handler->Awake();
    struct Case {
        const char* clip;
        float seconds;
        bool missing;
    };
    for (Case c : {Case{"Out", 1.6f, false}, Case{"Six", 1.8f, false}, Case{"Four", 1, true},
                   Case{"", 1, true}}) {
        // A new capture for each case keeps the message of one missing clip from counting for the
        // next.
        test_support::LogCapture log;
        EXPECT_FLOAT_EQ(handler->GetAnimationLength(c.clip), c.seconds) << c.clip;
        EXPECT_EQ(log.Has("ANIMATION NOT FOUND!"), c.missing) << c.clip;
    }
    // An unknown name must leave the animator without a clip. It is tried before "Six", while
    // there is no earlier clip that could hide a change.
    handler->PlayAnimationByName("Four");
    EXPECT_EQ(animator->CurrentClipName(), "");
    handler->PlayAnimationByName("Six");
    EXPECT_EQ(animator->CurrentClipName(), "Six");
}

class InGameTopBarTest : public test_support::FreshEngineTest {};

TEST_F(InGameTopBarTest, ASecondMoneyChangeDuringTheAnimationDoesNotStartAnother) {
    GameObject* bar = GameObject::Create("TopBar");
    auto* top = bar->AddComponent<InGameTopBarController>();
    top->moneyTextField = GameObject::Create("Money", bar)->AddComponent<engine::Text>();
    GameObject* falling = GameObject::Create("Falling", bar);
    auto* rect = falling->AddComponent<engine::RectTransform>();
    top->MoneyFallingStack = falling->AddComponent<engine::CanvasGroup>();
    top->SetMoneyString("1.2 Million");
    // Six frames take the stack down to its lowest point while the animation is still running,
    // which is the moment the second change has to meet.
    Play(0.1);
    ASSERT_FLOAT_EQ(rect->anchoredPosition().y, InGameTopBarController::FALL_TO_Y);
    // The new amount goes on the label at once even though no new animation starts for it.
    top->SetMoneyString("1.3 Million");
    EXPECT_EQ(top->moneyTextField->text, "$1.3 Million");
    // A second animation would drop the stack from the top again.
    Play(1.0 / 60);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, InGameTopBarController::FALL_TO_Y);
    // About 0.32 s after the first change its animation is over and the stack is hidden, so the
    // second change has not made it longer.
    Play(0.2);
    EXPECT_FALSE(top->Animating());
    EXPECT_FALSE(top->MoneyFallingStack->gameObject()->activeSelf());
    // With the first animation finished, a change starts one again.
    top->SetMoneyString("1.4 Million");
    EXPECT_TRUE(top->Animating());
}

// The bar as the stadium has it, following a club of its own.
class InGameTopBarClubTest : public test_support::FreshEngineTest {
  protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The manager is given a pointer to the fixture's own overseer, so a test changes the
        // club's money simply through user.
        GameObject::Create("Club")->AddComponent<OverseerManager>()->playerOverseer = &user;
        user.money.AddToEconomy(1000u);
        GameObject* holder = GameObject::Create("Holder");
        top = holder->AddComponent<InGameTopBarController>();
        // The bar is a child of the holder that carries the controller, and the glyph hangs on the
        // holder too. Hiding the bar therefore switches off neither the controller nor the glyph.
        GameObject* bar = GameObject::Create("Bar", holder);
        top->topBarCanvas = bar;
        top->moneyTextField = GameObject::Create("Money", bar)->AddComponent<engine::Text>();
        top->toggleGlyph = GameObject::Create("Glyph", holder)->AddComponent<engine::Text>();
        for (int i = 0; i < 3; ++i) {
            GameObject* note = GameObject::Create("Note", bar);
            // The notes start hidden, so NotesShown() counts just those an animation has brought
            // out.
            note->SetActive(false);
            top->MoneyAnimationImages.emplace_back(note->AddComponent<engine::Image>());
        }
        // One frame lets the bar take the 1000 as its starting amount. The tests change the money
        // after it, so they see a rise or a fall from 1000.
        Play(1.0 / 60);
    }
    // Builds the expected label with the same money type and the same width of 10, so the tests
    // compare amounts and do not depend on how the format writes them.
    static std::string Shown(unsigned amount) {
        BrevaneUtils::Boilerplates::Money money;
        money.AddToEconomy(amount);
        money.ConvertToHumanScale();
        return "$" + money.GetFormattedStringLongFormForTopBar(10);
    }
    int NotesShown() const {
        int shown = 0;
        for (const auto& note : top->MoneyAnimationImages)
            shown += note->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    float LabelScale() const { return top->moneyTextField->transform()->localScale().x; }

    Overseer user;
    InGameTopBarController* top = nullptr;
};

TEST_F(InGameTopBarClubTest, TheToggleHidesAndShowsTheBarAndSaysWhatItWillDo) {
    ASSERT_TRUE(top->IsShowing());
    top->ToggleTopBarCanvas();
    EXPECT_FALSE(top->topBarCanvas->activeSelf());
    // The glyph tells what the next press does: a triangle pointing down while the bar is hidden,
    // one pointing up while it is shown.
    EXPECT_EQ(top->toggleGlyph->text, "\u25BC");
    top->ToggleTopBarCanvas();
    EXPECT_TRUE(top->topBarCanvas->activeSelf());
    EXPECT_EQ(top->toggleGlyph->text, "\u25B2");
    EXPECT_TRUE(top->gameObject()->activeSelf()) << "the bar's controller keeps following";
}

// A prize of 3000 on 1000: a note and a third of the way each 0.2 s, then the label pulses.
TEST_F(InGameTopBarClubTest, ARiseCountsUpNoteByNoteAndEndsWithTheLabelPulse) {
    ASSERT_EQ(top->moneyTextField->text, Shown(1000));
    user.money.AddToEconomy(3000u);
    // The first note and its 1000 come with the first frame, with no wait of 0.2 s: the label goes
    // 1000, 2000, 3000, 4000, and only the last two steps need the longer plays.
    Play(1.0 / 60);
    EXPECT_EQ(top->moneyTextField->text, Shown(2000));
    EXPECT_EQ(NotesShown(), 1);
    Play(0.2);
    EXPECT_EQ(top->moneyTextField->text, Shown(3000));
    EXPECT_EQ(NotesShown(), 2);
    Play(0.2);
    EXPECT_EQ(top->moneyTextField->text, Shown(4000));
    EXPECT_EQ(NotesShown(), 3);
    // The notes go 0.3 s after the last one came.
    Play(0.25);
    // The third note came at the end of the play before, so 0.25 s is still short of the 0.3 s
    // wait. The 0.08 s that follow take it to about 0.33 s, and the three notes go together.
    EXPECT_EQ(NotesShown(), 3);
    Play(0.08);
    EXPECT_EQ(NotesShown(), 0);
    EXPECT_GT(LabelScale(), 1) << "the label pulses as the count lands";
    // By now the pulse has run out: the scale must be back at exactly 1, or the label would stay
    // enlarged after each prize.
    Play(0.4);
    EXPECT_FLOAT_EQ(LabelScale(), 1);
    EXPECT_FALSE(top->Animating());
    EXPECT_EQ(top->moneyTextField->text, Shown(4000));
}

// 1000 - 400 = 600 is on the label after a single frame, and no note comes out for a loss.
TEST_F(InGameTopBarClubTest, AFallIsShownAtOnceWithoutCounting) {
    user.money.SubtractFromEconomy(400u);
    Play(1.0 / 60);
    EXPECT_EQ(top->moneyTextField->text, Shown(600));
    EXPECT_EQ(NotesShown(), 0);
}

// The match number counts from 1 while the nation pool is a list from 0, so match 2 is the pool's
// second entry, England.
struct Fixture {
    int matchNo;
    Nationality opponent;
};

class GameSceneManagerTest : public test_support::FreshEngineTest,
                             public testing::WithParamInterface<Fixture> {};

// The match plays the fixture of the current match until the stadium names the nation of the
// match it shows (a replay's), which then holds whatever the season says.
TEST_P(GameSceneManagerTest, TheOpponentIsTheFixtureOfTheCurrentMatchUnlessTheStadiumNamesOne) {
    // Preferences are opened in a folder of the test's own before the season is written, so the
    // cases share no saved season with each other or with a real game.
    test_support::TempFolder folder;
    engine::PlayerPrefs::Open(folder.Path());
    MatchProgressionSaveStructure season;
    season.MatchNo = GetParam().matchNo;
    season.MatchNationPool = {"Australia", "England"};
    season.MatchTargetList = {120, 140};
    season.PlayerMatchScoreList = {0, 0};
    season.WinStatusList = {false, false};
    SeasonPreferences::Write(season);
    GameObject* scene = GameObject::Create("Scene");
    auto* bdm = scene->AddComponent<BallDataManager>();
    // No scene manager is set yet, so this answer can only come from the saved season.
    EXPECT_EQ(bdm->Opponent(), GetParam().opponent);
    auto* gsm = scene->AddComponent<GameSceneManager>();
    // Afghanistan is not in the season's pool, so getting it back proves that the scene manager's
    // nation was used, also in the cases where the season gives None.
    gsm->OpponentNationNationality = Nationality::Afghanistan;
    bdm->GameSceneManagerRef = gsm;
    EXPECT_EQ(bdm->Opponent(), Nationality::Afghanistan);
    EXPECT_EQ(gsm->ShortForm(Nationality::WestIndies), "WI");
}

// Matches 0 and 9 lie on either side of the two fixtures in the pool, and both must give None
// instead of reading past the list.
INSTANTIATE_TEST_SUITE_P(
    Match, GameSceneManagerTest,
    testing::Values(Fixture{1, Nationality::Australia}, Fixture{2, Nationality::England},
                    Fixture{0, Nationality::None}, Fixture{9, Nationality::None}),
    [](const auto& info) { return "match_" + std::to_string(info.param.matchNo); });

}  // namespace
