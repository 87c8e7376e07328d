/*
 * Runs the match ball by ball, joining bowler, ball, batsman, fielders, shot buttons, scorecard
 * and replay through events. ThrowBallPreProcessor starts the run-up, ThrowBall releases the ball,
 * SetDetectableProcessor opens and closes the shot window, and a successful cycle.EndBall settles
 * the outcome. ShowScoreProcessor then plays that outcome, and FinalCleanUp counts the ball and
 * brings on the next ball or batsman. The shared cycle decides which steps are allowed, so events
 * it refuses are dropped. Changes to the innings are followed by InningsMoved, which updates the
 * card and ends the match.
 */
#include "game/match/BallDataManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/match/Batsman.h"
#include "game/match/BattingLineup.h"
#include "game/match/Bowler.h"
#include "game/match/CameraManager.h"
#include "game/match/FielderManager.h"
#include "game/match/GameSceneManager.h"
#include "game/match/MatchEnd.h"
#include "game/match/MatchScorecard.h"
#include "game/match/MatchSeason.h"
#include "game/match/QTE_Point.h"
#include "game/match/Umpire.h"

#include <cmath>
#include <optional>

using engine::Time;

namespace {

constexpr float SHOT_WINDOW_MISS_DELAY = 1;
constexpr float WICKET_PAUSE = 2;
constexpr float BOUNDARY_PAUSE = 3;
constexpr float UMPIRE_LEAD_IN = 0.75f;
// Handed to SetDeliveryLength, where a value above 4 asks for a random style.
constexpr int RANDOM_DELIVERY = 5;

// A ball's event value: the runs of a run event, 7 for a wicket.
constexpr int OUT_EVENT = 7;

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object)
        object->SetActive(value);
}

void SetActive(const engine::Ref<engine::Button>& button, bool value) {
    if (button)
        button->gameObject()->SetActive(value);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

// The list must not be empty. The size is given as the upper bound, which relies on Range leaving
// that bound out.
BattingStyleData* Pick(const std::vector<BattingStyleData*>& from) {
    return from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

std::vector<BattingStyleData*> SafeStrokes(const std::vector<BattingStyleData*>& from) {
    std::vector<BattingStyleData*> safe;
    for (BattingStyleData* b : from) {
        if (b->shotSafetyLevel == ShotSafetyLevel::Safe)
            safe.push_back(b);
    }
    return safe;
}

// Listens under the controller's key, once however often it is asked.
template <typename... A, typename F>
void Subscribe(engine::Event<A...>& event, const void* key, F&& callback) {
    event.Remove(key);
    event.Add(key, std::forward<F>(callback));
}

}  // namespace

void BallDataManager::Awake() {
    // The stored random state goes in before this controller makes any roll, so its deliveries and
    // automatic strokes are drawn from that state.
    if (ReplayStream)
        engine::Random::SetState(*ReplayStream);
    replay.Open();
    HandCamerasToManager();
    Listen();
}

void BallDataManager::HandCamerasToManager() {
    if (CM) {
        CM->BallTracker = BallTracker;
        CM->BaseCamera = BaseCamera;
        CM->PauseCam = PauseCam;
        CM->BallTrackerCamLeft = BallTrackerCamLeft;
        CM->BallTrackerCamRight = BallTrackerCamRight;
        CM->BowlerAngleCam = BowlerAngleCam;
        CM->BowlerAngleCamZoom1 = BowlerAngleCamZoom1;
        CM->BatterAngleCamZoom1 = BatterAngleCamZoom1;
        CM->BowlerAngleCamBatsmanZoom = BowlerAngleCamBatsmanZoom;
        // Setup runs after the references are copied, so it finds this scene's cameras in place.
        CM->Setup();
    }
}

// Must run before WatchTheBall and ListenToZones, which both use DetectButtonQTE. If several zones
// have that type, the last one in the list is kept.
void BallDataManager::FindZones() {
    for (const auto& zone : QTE_Points) {
        if (!zone)
            continue;
        zone->CheckForQTE = true;
        if (zone->qteType == QTE_Type::DetectButtonsQTE)
            DetectButtonQTE = zone;
    }
}

void BallDataManager::Listen() {
    FindZones();
    WatchTheBall();
    ListenToBall();
    ListenToFigures();
    ListenToZones();
    ListenToLineup();
}

void BallDataManager::WatchTheBall() {
    auto* zone = DetectButtonQTE ? DetectButtonQTE->GetComponent<engine::TriggerVolume>() : nullptr;
    auto* ball = BallRef ? BallRef->GetComponent<engine::TriggerVolume>() : nullptr;
    timing.Watch(ball, zone);
}

void BallDataManager::ListenToBall() {
    if (!BallRef)
        return;
    Subscribe(BallRef->stumpsHit, this, [this] { ShowOut(); });
    Subscribe(BallRef->boundaryCrossed, this, [this](bool six) { OnBoundary(six); });
    Subscribe(BallRef->returned, this, [this] { ResetFielders(); });
}

void BallDataManager::ListenToFigures() {
    if (BowlerRef)
        Subscribe(BowlerRef->released, this, [this] { ThrowBall(); });
    if (BatsmanRef) {
        Subscribe(BatsmanRef->contactFrame, this, [this] { OnContactFrame(); });
        Subscribe(BatsmanRef->contact, this, [this](int runs) { OnContact(runs); });
    }
    if (FM) {
        Subscribe(FM->ballTouched, this, [this](Fielder& by) { OnBallTouched(by); });
        Subscribe(FM->ballCaught, this, [this](Fielder& by) { OnCaught(by); });
        Subscribe(FM->ballGathered, this, [this](Fielder& by) { OnGathered(by); });
    }
}

void BallDataManager::ListenToZones() {
    for (const auto& zone : QTE_Points) {
        if (zone && zone->qteType == QTE_Type::SlowMotionQTE)
            Subscribe(zone->slowMotionEvent, this, [this](float scale) { OnSlowMotion(scale); });
    }
    if (DetectButtonQTE)
        Subscribe(DetectButtonQTE->detectButtonsEvent, this,
                  [this](bool val) { SetDetectable(val); });
}

void BallDataManager::ListenToLineup() {
    if (!TeamLineupManagerRef)
        return;
    Subscribe(TeamLineupManagerRef->batsmenReady, this, [this] { OnLineupReady(); });
    Subscribe(TeamLineupManagerRef->closed, this, [this] { ShowHUD(true); });
    Subscribe(TeamLineupManagerRef->nobodyLeft, this, [this] { AllOut(); });
}

// Leads to the next ball once the lineup has its batsmen. The replay begins on the first call
// only, with the auto and speed settings in force then, and the pair is noted before
// UpdateBatsmanNames starts the run-up.
void BallDataManager::OnLineupReady() {
    if (!replay.Begun())
        replay.Begin(AutoSimulate_B, static_cast<int>(SceneTimeScaleVar));
    NotePair();
    UpdateBatsmanNames();
    SetMatchTimeScale(static_cast<float>(SceneTimeScaleVar));
}

// In manual play the buttons come up with the slow motion, while a press can still be too early;
// PressShot sorts that out. The camera moves in automatic play as well.
void BallDataManager::OnSlowMotion(float scale) {
    if (!AutoSimulate_B) {
        SetMatchTimeScale(scale);
        timing.Arm();
        shots.Cue(timing.Fill());
        ShowButtons(true);
        engine::Log::Debug("Shot buttons up: " + shots.Describe());
    }
    if (CM)
        CM->SwitchCamera(BowlerAngleCamBatsmanZoom.Get());
}

// Claims the shot window for one swing. A successful move leaves ShotWindow, so a second swing at
// the same ball gets false.
bool BallDataManager::OpenSwing(BallPhase swing) {
    if (cycle.Phase() != BallPhase::ShotWindow || !cycle.Move(swing))
        return false;
    // A stroke ends the slow motion; a swing that hits nothing leaves the ball to fly on in it.
    if (swing == BallPhase::Stroke && !AutoSimulate_B)
        SetMatchTimeScale(1);
    return true;
}

// The stroke and its target are checked before OpenSwing, so a call that cannot be played does not
// use up the window. A hard stroke goes straight to the batsman, any other through the delegate
// set when the strokes were dealt. The buttons go down even when nothing was played.
void BallDataManager::PlayShot(BattingStyleData* stroke, bool runstoCalc, bool hard) {
    bool playable = stroke && (hard ? static_cast<bool>(BatsmanRef) : bool(myMultiDelegate));
    if (playable && OpenSwing(BallPhase::Stroke)) {
        scorecard.NoteStroke(static_cast<int>(stroke->ShotDirection));
        if (hard)
            BatsmanRef->HitFromButtonPreProcessorHardMode(stroke, runstoCalc);
        else
            myMultiDelegate(stroke, runstoCalc);
    }
    ShowButtons(false);
}

// Notes the stroke for the replay before acting on its timing, so early and late presses are
// repeated too. An early press returns; a late one is announced and still reaches PlayShot, where
// OpenSwing turns it down outside the window and the buttons are hidden.
void BallDataManager::PressShot(BattingStyleData* stroke, engine::Button* button) {
    std::string name = button ? button->gameObject()->name() : std::string();
    engine::Log::Debug("called: " + name);
    StrokeTiming::Press when = timing.Pressed(cycle.Phase());
    if (when != StrokeTiming::Press::InTime)
        engine::Log::Debug("METHOD CALLED WHEN NOT HITTABLE " + name);
    // The stroke was dealt to its direction's button, so it names the button's direction.
    if (stroke)
        replay.Note(MatchInput::Kind::Stroke, static_cast<int>(stroke->ShotDirection));
    if (when == StrokeTiming::Press::Early) {
        // Too soon: the stroke stays unplayed and the buttons stay up for another press.
        SayTiming(StrokeTiming::EARLY);
        return;
    }
    if (when == StrokeTiming::Press::InTime)
        SetText(StrokeTimingText, "");
    if (when == StrokeTiming::Press::Late)
        SayTiming(StrokeTiming::LATE);
    PlayShot(stroke, false, false);
}

void BallDataManager::SayTiming(const std::string& word) {
    engine::Log::Debug("Stroke timing: " + word);
    SetText(StrokeTimingText, word);
    SetResultLabels(word);
}

void BallDataManager::FollowTheBall() {
    if (!timing.Coming() && !timing.Live())
        return;
    timing.Follow();
    shots.Cue(timing.Fill());
}

void BallDataManager::OnContactFrame() {
    // Only a stroke hits the ball; a feint's or a miss's swing goes through empty air.
    if (cycle.Phase() == BallPhase::Stroke && BatsmanRef)
        BatsmanRef->MakeContact();
}

void BallDataManager::OnBallTouched(Fielder& by) {
    // A ball over the rope is in the crowd, out of every fielder's reach; any other ball a
    // fielder touches he takes, and how the ball ends decides whether that counts.
    if (cycle.End() != BallEnd::Boundary)
        by.TakeBall();
}

// From here a wicket counts as a catch, since ShowOut goes by the Struck phase. The runs are
// provisional: a boundary or the gathering fielder may still change them, and RunsSequence adds
// them to the innings.
void BallDataManager::OnContact(int runs) {
    RunsToMake = runs;
    cycle.Move(BallPhase::Struck);
    SetRuns(runs);
}

void BallDataManager::OnBoundary(bool six) {
    // A refused ending leaves the runs and any outcome already playing as they are.
    if (!cycle.EndBall(BallEnd::Boundary))
        return;
    SetRuns(six ? 6 : 4);
    ShowScoreCard(ScoreType::Runs);
}

void BallDataManager::OnCaught(Fielder& by) {
    // ShowOut notes the wicket without a catcher. If the ball is out, the second note adds the
    // catcher's index in the fielders' list, so the third fielder is stored as 2.
    ShowOut();
    if (IsOut() && FM) {
        const auto& side = FM->Fielder_GO_List;
        auto at = std::find_if(side.begin(), side.end(),
                               [&by](const engine::Ref<Fielder>& f) { return f == &by; });
        scorecard.NoteOut(Dismissal::Caught, at == side.end()
                                                 ? BallFacts::NOBODY
                                                 : static_cast<int>(at - side.begin()));
    }
    if (CM)
        CM->CameraFovSetter(10, 10);
}

void BallDataManager::OnGathered(Fielder& by) {
    if (cycle.EndBall(BallEnd::Fielded)) {
        // A four stopped inside the fieldable range is held to two; one stopped further out
        // keeps its four, so the ball always ends with a score.
        float out = engine::Vec3::Distance(by.transform()->position(), {});
        // The distance is taken from the world origin. Any score but a four stands as it was set
        // at contact.
        if (Runs == 4 && out < by.FieldableRange)
            SetRuns(2);
        ShowScoreCard(ScoreType::Runs);
    }
    if (CM)
        CM->CameraFovSetter(10, 10);
}

void BallDataManager::Start() {
    BindShotControls();
    if (!BowlingStyleDropdownDebugTool)
        engine::Log::Debug("forgot to assign these debugtools");
    // This opens the innings but bowls nothing; the first ball waits for the lineup's batsmenReady
    // event.
    StartInnings(Innings(MatchSeason::FetchMatchTarget(), laws));
    if (AutoSimulate_B)
        SetMatchTimeScale(static_cast<float>(SceneTimeScale::speedUp));
}

void BallDataManager::BindShotControls() {
    // Both lists name the directions in the same order, so a change to one needs the same change
    // in the other.
    shots.Bind({UpButton, DownButton, LeftButton, RightButton, UpLeftButton, UpRightButton,
                DownRightButton, DownLeftButton},
               {&UpButtonData, &DownButtonData, &LeftButtonData, &RightButtonData,
                &UpLeftButtonData, &UpRightButtonData, &DownRightButtonData, &DownLeftButtonData});
}

// Follows the steps of InningsMoved without the check for an ended innings, and starts a fresh
// card first. A replay may supply its own card header.
void BallDataManager::StartInnings(const Innings& from) {
    innings = from;
    scorecard.Start(ReplayCardHead ? *ReplayCardHead : MatchScorecard::Header(innings, Opponent()));
    scorecard.Observe(innings);
    InningsChanged.Invoke(innings);
}

// A match controller opened without its scene's manager plays the season's fixture.
Nationality BallDataManager::Opponent() const {
    return GameSceneManagerRef ? GameSceneManagerRef->OpponentNationNationality
                               : MatchSeason::Opponent();
}

// Call this after changing the innings. The card and the listeners get the new state before
// EndMatch runs, and EndMatch ignores repeated calls, so it does no harm to come here again after
// the end.
void BallDataManager::InningsMoved() {
    scorecard.Observe(innings);
    InningsChanged.Invoke(innings);
    if (innings.Ended())
        EndMatch();
}

// The slot is -1 when there is no lineup manager to ask.
BatterId BallDataManager::IdOf(const InGamePlayer& player) const {
    return {TeamLineupManagerRef ? TeamLineupManagerRef->SlotOf(player) : -1, player.Name};
}

InGamePlayer* BallDataManager::FindPlayer(PlayerBattingStatus status) const {
    return TeamLineupManagerRef ? TeamLineupManagerRef->FindPlayer(status) : nullptr;
}

void BallDataManager::UpdateBatsmanNames() {
    InGamePlayer* striker = FindPlayer(PlayerBattingStatus::OnStrike);
    InGamePlayer* other = FindPlayer(PlayerBattingStatus::OffStrike);
    // A ball needs a batsman at each end; with either one missing the side is all out and no
    // run-up starts.
    if (!striker || !other) {
        engine::Log::Warning("We lost");
        AllOut();
        return;
    }
    OnStrikeP_Cache = striker;
    innings.SetPair(IdOf(*striker), IdOf(*other));
    InningsMoved();
    ThrowBallPreProcessor();
}

// Cancels the last ball's miss delay, outcome sequence and clean-up, so none of them wakes later
// and acts on the next ball.
void BallDataManager::StopBallSequences() {
    StopCoroutine(SetDetectableProcessor_Cache);
    StopCoroutine(ShowScoreProcessorCache);
    StopCoroutine(FinalCleanUpCache);
}

// Resets the field and the cameras and starts the run-up. The ball waits hidden at the bowler's
// hand until the released event calls ThrowBall. If the innings does not play on, the cycle is put
// in Waiting and nobody runs in.
void BallDataManager::ThrowBallPreProcessor() {
    if (!CheckMatchWinStatus()) {
        cycle.Move(BallPhase::Waiting);
        return;
    }
    cycle.Move(BallPhase::RunUp);
    SetMatchTimeScale(static_cast<float>(SceneTimeScaleVar));
    StopBallSequences();
    ResetFielders();
    if (BallRef) {
        BallRef->StopFlight();
        BallRef->gameObject()->SetActive(false);
        if (BowlerRef)
            BallRef->PlaceAt(BowlerRef->HandPosition());
    }
    HideUmpireCam();
    if (CM) {
        CM->SwitchCamera(BowlerAngleCam.Get());
        CM->CameraFovSetter(20, 3);
    }
    if (BowlerRef)
        BowlerRef->StartRunUp();
}

void BallDataManager::HideUmpireCam() {
    if (UmpireCam)
        UmpireCam->gameObject()->SetActive(false);
}

void BallDataManager::SetDeliveryLength(int i) {
    int styles = BowlerRef && BowlerRef->bowlerData
                     ? static_cast<int>(BowlerRef->bowlerData->BowlingStyles.size())
                     : 0;
    if (i > 4) {
        engine::Log::Debug("Setting Random Delivery");
        i = engine::Random::Range(0, styles);
    }
    // Clamped to the bowler's styles: with three styles, 4 becomes 2 and -1 becomes 0. ThrowBall
    // uses the result as an index, so the bowler needs at least one style.
    dl = static_cast<DeliveryLength>(std::clamp(i, 0, std::max(styles - 1, 0)));
    if (BowlerRef)
        BowlerRef->delivery = dl;
}

void BallDataManager::ThrowBall() {
    if (matchEnded || !BallRef || !BowlerRef || !BowlerRef->bowlerData)
        return;
    // A release the cycle refuses bowls nothing and does not add to the striker's balls.
    if (!cycle.Move(BallPhase::Delivery))
        return;
    // The striker at the release faces the ball, whatever it becomes.
    if (InGamePlayer* striker = FindPlayer(PlayerBattingStatus::OnStrike))
        ++striker->BallsPlayed;
    // This also picks the delivery length, which the route and the counter strokes below are built
    // from, so it has to come first.
    PlaceBallInHand();
    if (BRG2)
        BRG2->GenerateRoutesPreProcessor(5, TypeOfRoute::DeliveryRoute, 10, dl,
                                         BattingStrokes::OnDrive, 6, {}, FielderStratergy::NoCatch);
    const auto& styles = BowlerRef->bowlerData->BowlingStyles;
    CounterBSDList = styles[static_cast<size_t>(dl)]->CounterBattingStylesData;
    // The strokes are dealt before the zones start detecting, so the window opens on this ball's
    // strokes.
    GetCounters(CounterBSDList);
    for (const auto& zone : QTE_Points) {
        if (!zone)
            continue;
        zone->DetectionState(true);
    }
    LaunchDelivery();
}

// The first placement puts the ball in the hand before it is shown, and the second repeats it on
// the active ball, clearing its sweep and trail again.
void BallDataManager::PlaceBallInHand() {
    BallRef->PlaceAt(BowlerRef->HandPosition());
    SetDeliveryLength(UsingBowlingStyleDebugTool ? fixedDelivery : RANDOM_DELIVERY);
    BallRef->gameObject()->SetActive(true);
    BallRef->PlaceAt(BowlerRef->HandPosition());
}

void BallDataManager::LaunchDelivery() {
    // StartCache ignores an inactive ball, so PlaceBallInHand must have run already.
    BallRef->StartCache(0);
    HideUmpireCam();
    if (CM)
        CM->SwitchCamera(BowlerAngleCam.Get());
    // With no action set, a delivery that runs its full route neither switches the camera nor
    // raises returned.
    BallRef->afterRouteEndAction = AfterRouteEndAction::none;
    ResetFielders();
}

// Each call replaces the one before, so a miss delay still running is cancelled when the zone
// reports again.
void BallDataManager::SetDetectable(bool val) {
    StopCoroutine(SetDetectableProcessor_Cache);
    SetDetectableProcessor_Cache =
        StartCoroutine(SetDetectableProcessor(val, SHOT_WINDOW_MISS_DELAY));
}

// Opening finishes at once. Closing a ball that was not struck marks it beaten and waits out the
// delay before ShowMiss; a wicket or a new run-up in that time cancels the wait through
// StopBallSequences.
engine::Routine BallDataManager::SetDetectableProcessor(bool val, float delay) {
    if (val) {
        if (cycle.Move(BallPhase::ShotWindow) && !AutoSimulate_B) {
            timing.Open();
            shots.Light();
            shots.Cue(timing.Fill());
            engine::Log::Debug("Shot window open: " + shots.Describe());
        }
        // Automatic play picks its stroke in this same call, as the window opens, and never needs
        // the buttons.
        if (AutoSimulate_B) {
            ShowButtons(false);
            AutoBat();
        }
        co_return;
    }
    timing.Close();
    SetMatchTimeScale(static_cast<float>(SceneTimeScaleVar));
    // Past the bat unless it was struck or has already ended.
    if (cycle.Phase() != BallPhase::Beaten && !CanMove(cycle.Phase(), BallPhase::Beaten)) {
        ShowButtons(false);
        co_return;
    }
    // Until the ball is given as missed the buttons stay, greyed, so a press there is heard
    // and told it was late.
    if (AutoSimulate_B)
        ShowButtons(false);
    else
        shots.Spend();
    // The phase is no longer ShotWindow after this, so OpenSwing refuses any stroke made during
    // the wait.
    cycle.Move(BallPhase::Beaten);
    if (BatsmanRef)
        BatsmanRef->PlayAndMiss();
    co_await engine::WaitForSeconds(delay);
    ShowMiss();
}

void BallDataManager::ShowButtons(bool state) {
    shots.Show(state, ShowEightButtons_B);
    SetActive(PlayingInstructionText, state);
}

void BallDataManager::SetResultLabels(const std::string& text) {
    SetText(RunsMadeOnThisBallText, text);
    SetText(RunsMadeOnThisBallTextOverlay, text);
}

void BallDataManager::SetRuns(int run) {
    // Once the ball is a wicket its runs are frozen, so a late contact or fielding event cannot
    // write over the OUT label.
    if (IsOut())
        return;
    Runs = run;
    SetResultLabels(std::to_string(run));
}

void BallDataManager::ShowScoreCard(ScoreType scoreType) {
    // A newer outcome replaces the one still playing, so two never run side by side and the ball
    // is not cleaned up twice.
    StopCoroutine(ShowScoreProcessorCache);
    ShowScoreProcessorCache = StartCoroutine(ShowScoreProcessor(scoreType));
}

void BallDataManager::ShowOut() {
    // A wicket off a struck ball is a catch; before the bat touched it, bowled.
    BallEnd how = cycle.Phase() == BallPhase::Struck ? BallEnd::Caught : BallEnd::Bowled;
    // Both the stumps and a catch lead here; when the ending is refused, neither the card nor the
    // innings counts a wicket.
    if (cycle.EndBall(how)) {
        scorecard.NoteOut(how == BallEnd::Caught ? Dismissal::Caught : Dismissal::Bowled,
                          BallFacts::NOBODY);
        WicketFalls();
    }
}

void BallDataManager::WicketFalls() {
    SetMatchTimeScale(static_cast<float>(SceneTimeScaleVar));
    ShowButtons(false);
    // This must come before ShowScoreCard, whose new sequence it would otherwise cancel. It also
    // stops a pending miss from following the wicket.
    StopBallSequences();
    SetResultLabels("OUT");
    // The wicket reaches the innings now, while the ball itself is counted in FinalCleanUp.
    innings.TakeWicket();
    InningsMoved();
    ShowScoreCard(ScoreType::Out);
}

void BallDataManager::ShowMiss() {
    // The ball may have ended during the miss delay; then no miss is given.
    if (!cycle.EndBall(BallEnd::Missed))
        return;
    ShowButtons(false);
    // A miss is raised as a ball of 0 runs, and the strike stays where it is.
    EventProcessor(0, UpdatePlayerState::None);
    SetText(StrokeTimingText, timing.MissWord());
    SetResultLabels("MISS");
    ShowScoreCard(ScoreType::Miss);
}

void BallDataManager::ResetFielders() {
    if (!FM)
        return;
    for (const auto& fielder : FM->Fielder_GO_List) {
        if (fielder)
            fielder->ResetPosition();
    }
}

engine::Routine BallDataManager::UmpireSignal(int runs, float extraWait) {
    SetActive(SkipButton, true);
    engine::GameObject* umpireCam = UmpireCam ? UmpireCam->gameObject() : nullptr;
    if (umpireCam)
        umpireCam->SetActive(true);
    if (CM)
        CM->SwitchCamera(UmpireCam.Get());
    co_await engine::WaitForSeconds(UMPIRE_LEAD_IN);
    std::string clip = Umpire ? Umpire->PlayAnimation(runs) : std::string();
    float length =
        Umpire && Umpire->animHandler ? Umpire->animHandler->GetAnimationLength(clip) : 1;
    float speed = static_cast<float>(SceneTimeScaleVar);
    // Zero runs stands for a wicket here, and its wait shrinks with the scene speed. For a clip of
    // 2 seconds at speed 2, a wicket waits 2 / 2 = 1 second, while a four with an extra wait of 1
    // holds for 3.
    co_await engine::WaitForSeconds(runs == 0 ? length / speed : length + extraWait);
    SetActive(SkipButton, false);
    if (umpireCam)
        umpireCam->SetActive(false);
}

engine::Routine BallDataManager::ShowScoreProcessor(ScoreType scoreType) {
    if (scoreType == ScoreType::Out)
        co_await WicketSequence();
    else if (scoreType == ScoreType::Miss)
        co_await MissSequence();
    else if (scoreType == ScoreType::Runs)
        co_await RunsSequence();
    // Reached when the awaited sequence has ended. SkipButtonAction stops this coroutine on the
    // way and starts the clean-up itself.
    FinalCleanUpPreProcessor();
}

engine::Routine BallDataManager::WicketSequence() {
    co_await engine::WaitForSeconds(WICKET_PAUSE);
    if (BatsmanRef)
        BatsmanRef->ShowDisappointedAnim();
    if (!AutoSimulate_B)
        co_await UmpireSignal(0, 0);
}

engine::Routine BallDataManager::MissSequence() {
    // Held to at least 1, so the division below can neither lengthen the clip's wait nor divide by
    // zero.
    float speed = std::max(static_cast<float>(SceneTimeScaleVar), 1.0f);
    std::string clip = BatsmanRef ? BatsmanRef->ShowDisappointedAnim() : std::string();
    float length = BatsmanRef && BatsmanRef->animHandler
                       ? BatsmanRef->animHandler->GetAnimationLength(clip)
                       : 1;
    co_await engine::WaitForSeconds(length / speed);
}

engine::Routine BallDataManager::RunsSequence() {
    // The provisional runs become final here, so this has to run once for a scoring ball.
    innings.ScoreRuns(Runs);
    InningsMoved();
    // Credited before EventProcessor, which may move the cached striker on to the other batsman.
    if (OnStrikeP_Cache)
        OnStrikeP_Cache->TotalRunsMade += Runs;
    EventProcessor(Runs, Innings::RunsChangeStrike(Runs) ? UpdatePlayerState::Switch
                                                         : UpdatePlayerState::None);
    // Scores up to three go straight to the clean-up; only a bigger hit gets the pause and, in
    // manual play, the umpire.
    if (Runs > 3) {
        co_await engine::WaitForSeconds(BOUNDARY_PAUSE);
        if (!AutoSimulate_B)
            co_await UmpireSignal(Runs, 1);
    }
}

void BallDataManager::FinalCleanUpPreProcessor() {
    StopCoroutine(FinalCleanUpCache);
    FinalCleanUpCache = StartCoroutine(FinalCleanUp());
}

// Shows the transition, then counts the ball and picks what follows: nothing when the innings is
// over, a new batsman after a wicket, or else the next run-up. Without a holder or a handler on it
// the wait is one second.
engine::Routine BallDataManager::FinalCleanUp() {
    SetActive(TransitionRunsHolder, true);
    float length = 1;
    if (TransitionRunsHolder) {
        if (auto* handler = TransitionRunsHolder->GetComponent<AnimationHandler>()) {
            handler->PlayAnimationByName(TRANSITION_CLIP);
            length = handler->GetAnimationLength(TRANSITION_CLIP);
        }
    }
    co_await engine::WaitForSeconds(length);
    SetActive(TransitionRunsHolder, false);
    if (!CalculateOverData()) {
        cycle.Move(BallPhase::Waiting);
        // A wicket with the innings' last ball still counts; nobody comes in after it.
        if (IsOut())
            EventProcessor(OUT_EVENT, UpdatePlayerState::None);
        co_return;
    }
    if (IsOut()) {
        cycle.Move(BallPhase::Waiting);
        SetMatchTimeScale(static_cast<float>(SceneTimeScaleVar));
        // No ball is bowled from here. The lineup manager is asked for the next batsman, and its
        // batsmenReady event starts the run-up.
        EventProcessor(OUT_EVENT, UpdatePlayerState::Out);
    } else {
        ThrowBallPreProcessor();
    }
}

// Call once a ball, as each call adds one to the innings. The answer is taken before InningsMoved,
// which may end the match, and Runs is cleared for the next ball.
bool BallDataManager::CalculateOverData() {
    bool goesOn = innings.CountBall();
    InningsMoved();
    Runs = 0;
    return goesOn;
}

// Asks before each run-up whether another ball is due; InningsMoved then ends the match if the
// innings is over.
bool BallDataManager::CheckMatchWinStatus() {
    bool goesOn = innings.PlaysOn();
    InningsMoved();
    return goesOn;
}

void BallDataManager::AllOut() {
    // Ten wickets are an innings; a side short of eleven is out when nobody is left to bat.
    innings.AllOut();
    InningsMoved();
}

void BallDataManager::EndMatch() {
    // The innings ends once: a later call (the lineup settling after the last wicket) is late.
    if (matchEnded)
        return;
    matchEnded = true;
    lastWinStatus = innings.Outcome() == InningsOutcome::Won;
    // If the innings ends during a pause, the clock is released and the listeners told before the
    // result is announced.
    if (clock.IsPaused()) {
        clock.Release();
        PauseChanged.Invoke(false);
    }
    MatchEnd::Announce(*this, lastWinStatus, innings.Runs());
    ShowHUD(false);
}

void BallDataManager::EventProcessor(int matchEvent, UpdatePlayerState change) {
    // Raised before any change of batsmen, so the event carries the striker who faced this ball.
    MatchEnd::RaiseBall(matchEvent, FindPlayer(PlayerBattingStatus::OnStrike));
    if (change == UpdatePlayerState::Out)
        OnPlayerOut();
    else if (change == UpdatePlayerState::Switch)
        SwitchOnStrikeOffStrikePlayers();
}

void BallDataManager::OnPlayerOut() {
    if (TeamLineupManagerRef)
        TeamLineupManagerRef->autoContinue = AutoSimulate_B;
    InGamePlayer* striker = FindPlayer(PlayerBattingStatus::OnStrike);
    if (striker) {
        if (striker->playerBattingStratergy == PlayerBattingStratergy::Aggressive)
            striker->playedAggressiveOnOutEvent = true;
        // Marked out before the next batsman is sent for, so a search for the striker no longer
        // finds him.
        striker->playerBattingStatus = PlayerBattingStatus::Out;
    }
    if (TeamLineupManagerRef) {
        engine::Log::Debug("Wicket: the next batsman is sent for");
        TeamLineupManagerRef->SendInNextBatsman();
    }
}

void BallDataManager::SwitchOnStrikeOffStrikePlayers() {
    InGamePlayer* striker = FindPlayer(PlayerBattingStatus::OnStrike);
    InGamePlayer* other = FindPlayer(PlayerBattingStatus::OffStrike);
    if (!striker)
        return;
    if (!other) {
        // With no partner the innings is told of a lone batsman, and he keeps the strike.
        innings.SetPair(IdOf(*striker), std::nullopt);
        InningsMoved();
        engine::Log::Warning("DO SOMETHING ABOUT THIS EXCEPTION");
        return;
    }
    innings.ChangeStrike();
    // Both batsmen were looked up before either status changed; a search between these two
    // assignments would find nobody on strike.
    striker->playerBattingStatus = PlayerBattingStatus::OffStrike;
    other->playerBattingStatus = PlayerBattingStatus::OnStrike;
    InningsMoved();
    OnStrikeP_Cache = other;
}

int BallDataManager::PlayerPerformanceToStarConversion(float performance) {
    // Rounds up in steps of 25: 0 gives 0, 25 gives 1, 26 gives 2 and 100 gives 4.
    return static_cast<int>(std::ceil(performance / 25.0f));
}

void BallDataManager::ShowHUD(bool show) {
    if (HUDholder) {
        if (auto* rect = HUDholder->GetComponent<engine::RectTransform>()) {
            float from = rect->anchoredPosition().y;
            // Measured up from the bottom edge; the UI's y runs down.
            float to = -(show ? HUD_SHOWN_Y : HUD_HIDDEN_Y);
            // The slide runs on after this call, so it holds a Ref and checks it at each step.
            // Only y is driven; x is read afresh each time.
            engine::Ref<engine::RectTransform> ref(rect);
            engine::Engine::Tweens().Value(rect, from, to, HUD_SLIDE_SECONDS, [ref](float y) {
                if (ref)
                    ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
            });
        }
    }
    SetActive(SpeedChangeButton, show && AutoSimulate_B);
    SetActive(SoundChangeButton, show);
    if (AutoSimulationButton)
        AutoSimulationButton->gameObject()->SetActive(show);
}

// Changes the stored speed and its label. The clock takes it up the next time SetMatchTimeScale is
// given the stored value, as at the next run-up.
void BallDataManager::ToggleSceneTimeScaleViaButton() {
    replay.Note(MatchInput::Kind::Speed);
    SceneTimeScaleVar = MatchClock::NextSpeed(SceneTimeScaleVar);
    ShowSpeedLabel();
}

void BallDataManager::ToggleAutoSimulationButton() {
    // Reads the toggle itself, so the toggle must have changed before this is called; Apply sets
    // it first for that reason.
    bool on = AutoSimulationButton && AutoSimulationButton->isOn();
    replay.Note(MatchInput::Kind::Auto, on ? 1 : 0);
    AutoSimulate_B = on;
    SceneTimeScaleVar = MatchClock::SpeedFor(on);
    ShowAutoSimulation(on);
}

void BallDataManager::ShowAutoSimulation(bool on) {
    SetActive(SpeedChangeButton, on);
    ShowSpeedLabel();
    SetActive(AutoSimulationButtonDisabledGO, !on);
    SetActive(AutoSimulationButtonEnabledGO, on);
}

void BallDataManager::ShowSpeedLabel() {
    if (!SpeedChangeButton)
        return;
    if (auto* label = SpeedChangeButton->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->text = MatchClock::SpeedLabel(SceneTimeScaleVar);
}

void BallDataManager::ToggleAutoSimulation(engine::Toggle* toggle) {
    AutoSimulate_B = toggle && toggle->isOn();
    SceneTimeScaleVar = MatchClock::SpeedFor(AutoSimulate_B);
}

void BallDataManager::PauseGame() {
    // Once the innings is over the end of the match runs on its own clock, and a pause then
    // would hold it behind the closed curtain, out of reach of the button.
    if (matchEnded)
        return;
    replay.Note(MatchInput::Kind::Pause);
    clock.TogglePause();
    PauseChanged.Invoke(clock.IsPaused());
}

void BallDataManager::SetMatchTimeScale(float scale) {
    clock.SetTimeScale(scale);
}

void BallDataManager::SkipButtonAction() {
    replay.Note(MatchInput::Kind::Skip);
    SetActive(SkipButton, false);
    // The stopped sequence never reaches its own last steps, so the skip button and the umpire's
    // camera are put away here and the clean-up is started by hand.
    StopCoroutine(ShowScoreProcessorCache);
    HideUmpireCam();
    FinalCleanUpPreProcessor();
}

void BallDataManager::BowlingStyle_DebugTool_ToggleMethod() {
    UsingBowlingStyleDebugTool =
        UsingBowlingStyleDebugToolToggle && UsingBowlingStyleDebugToolToggle->isOn();
    SetActive(BowlingStyleDropdownDebugTool, UsingBowlingStyleDebugTool);
}

void BallDataManager::OnValueChangedOfBowlingStyle_DebugTool(int value) {
    engine::Log::Debug("value selected: " + std::to_string(value));
    // Kept as well as applied, because PlaceBallInHand sets the length again for each ball while
    // the debug tool is on.
    fixedDelivery = value;
    SetDeliveryLength(value);
}

void BallDataManager::BatsmanStarButtonSetter(int val) {
    if (BatsmanRef)
        BatsmanRef->BatsmanStar = val;
}

void BallDataManager::GetCounters(const std::vector<BattingStyleData*>& list) {
    timing.NewBall();
    SetText(StrokeTimingText, "");
    SetCountersToButtons(list);
}

void BallDataManager::SetCountersToButtons(const std::vector<BattingStyleData*>& list) {
    bsList.clear();
    engine::Ref<Batsman> batsman = BatsmanRef;
    // The delegate holds its own Ref to the batsman and checks it when called, so a press after he
    // is gone does nothing.
    myMultiDelegate = [batsman](BattingStyleData* b, bool runstoCalc) {
        if (batsman)
            batsman->HitFromButtonPreProcessor(b, runstoCalc);
    };
    engine::Ref<BallDataManager> self(this);
    PlayerBattingStratergy strategy =
        OnStrikeP_Cache ? OnStrikeP_Cache->playerBattingStratergy : PlayerBattingStratergy::Safe;
    shots.Deal(
        list, strategy,
        [batsman] { return batsman ? batsman->RandomRunFromRunTable() : RunsEnum::One; },
        [self](BattingStyleData* stroke, engine::Button* button) {
            // Pausing does not take the buttons down, so a press is ignored here while the match
            // is paused.
            if (self && !self->IsPaused())
                self->PressShot(stroke, button);
        });
}

void BallDataManager::OnSwipeHandler(const std::string& id) {
    if (std::optional<Direction> direction = ShotControls::SwipeDirection(id))
        OnSwipe(*direction);
}

void BallDataManager::OnSwipe(Direction direction) {
    if (AutoSimulate_B || IsPaused())
        return;
    // Noted whether or not a stroke comes of it, so a replay repeats swipes that were too early or
    // too late.
    replay.Note(MatchInput::Kind::Swipe, static_cast<int>(direction));
    if (Swipable()) {
        PlayStroke(direction);
        return;
    }
    // The stage is read before Pressed is called, so the word matches the moment of the swipe.
    // EARLY is said only while the ball is coming and LATE only once it is past; any other swipe
    // outside the window passes in silence.
    StrokeTiming::Stage shown = timing.Now();
    StrokeTiming::Press when = timing.Pressed(cycle.Phase());
    if (when == StrokeTiming::Press::Early && shown == StrokeTiming::Stage::Coming)
        SayTiming(StrokeTiming::EARLY);
    else if (when == StrokeTiming::Press::Late && shown == StrokeTiming::Stage::Past)
        SayTiming(StrokeTiming::LATE);
}

void BallDataManager::PlayStroke(Direction direction) {
    // One swing a window: a swipe played, even a feint, closes it.
    StoreHitProcessorData& data = shots.RecordFor(direction);
    // A direction marked for the default swing plays a feint. It moves the ball to MissShot rather
    // than Stroke, so OnContactFrame makes no contact.
    if (data.useDefaultBSD) {
        if (OpenSwing(BallPhase::MissShot))
            PlayDefaultAnim(data);
        return;
    }
    PlayShot(data.bsd, data.runstoCalc, false);
}

void BallDataManager::SwipeUp() {
    PlayStroke(Direction::Up);
}
void BallDataManager::SwipeDown() {
    PlayStroke(Direction::Down);
}
void BallDataManager::SwipeLeft() {
    PlayStroke(Direction::Left);
}
void BallDataManager::SwipeRight() {
    PlayStroke(Direction::Right);
}
void BallDataManager::SwipeUpLeft() {
    PlayStroke(Direction::UpLeft);
}
void BallDataManager::SwipeUpRight() {
    PlayStroke(Direction::UpRight);
}
void BallDataManager::SwipeDownLeft() {
    PlayStroke(Direction::DownLeft);
}
void BallDataManager::SwipeDownRight() {
    PlayStroke(Direction::DownRight);
}

void BallDataManager::PlayDefaultAnim(StoreHitProcessorData& data) {
    if (BatsmanRef)
        BatsmanRef->PlayFeint(data.defaultBSD);
}

// Bats for the striker by strategy and form. An aggressive one plays any counter stroke, a fresh
// one a safe stroke, and a tired one swings in hard mode or misses.
void BallDataManager::AutoBat() {
    Batsman* batsman = BatsmanRef.Get();
    InGamePlayer* striker = OnStrikeP_Cache;
    const auto& L = CounterBSDList;
    if (!batsman || !striker || L.empty())
        return;
    // Only the miss at the end uses this pick, but it takes a random roll on every path past the
    // guard. Moving it would shift the later rolls, and a replay from a stored random state would
    // play out differently.
    BattingStyleData* x = Pick(L);
    if (striker->playerBattingStratergy == PlayerBattingStratergy::Aggressive) {
        PlayShot(Pick(L), false, false);
        return;
    }
    if (!StrikerIsTired(*striker)) {
        std::vector<BattingStyleData*> safe = SafeStrokes(L);
        // With no safe stroke on offer he does not swing, and the ball is left to pass.
        if (!safe.empty())
            PlayShot(Pick(safe), false, false);
        return;
    }
    // The rolls run from 0 to 9, so six in ten give a hard stroke and four a miss.
    if (engine::Random::Range(0, 10) < 6)
        PlayShot(Pick(L), false, true);
    else if (OpenSwing(BallPhase::MissShot))
        batsman->MissTheShot(x);
}

bool BallDataManager::StrikerIsTired(const InGamePlayer& striker) const {
    // Each star has its own limit of runs, rolled afresh each ball.
    int s = PlayerPerformanceToStarConversion(striker.Performance);
    int r = striker.TotalRunsMade;
    // Only the striker's own star makes a roll. A performance of 60 gives ceil(2.4) = 3 stars;
    // with 70 runs he is tired when the roll from 60 upwards comes out below 70. A star outside 1
    // to 4 never tires.
    return (s == 1 && r > engine::Random::Range(8, 12)) ||
           (s == 2 && r > engine::Random::Range(14, 20)) ||
           (s == 3 && r > engine::Random::Range(60, 90)) ||
           (s == 4 && r > engine::Random::Range(120, 150));
}

void BallDataManager::PressDirection(Direction direction) {
    // A press that no button takes is still noted and passed to the timing, just as Update does
    // for the direction keys.
    if (!shots.PressDirection(direction)) {
        replay.Note(MatchInput::Kind::Press);
        timing.Pressed(cycle.Phase());
    }
}

void BallDataManager::Update() {
    if (AutoSimulate_B || matchEnded || IsPaused())
        return;
    FollowTheBall();
    // When ReplayKeys is set it runs in place of the keyboard, so live direction keys are not
    // read.
    if (ReplayKeys) {
        ReplayKeys();
    } else if (shots.ReadDirectionKeys()) {
        replay.Note(MatchInput::Kind::Press);
        timing.Pressed(cycle.Phase());
    }
}

void BallDataManager::NotePair() {
    InGamePlayer* striker = FindPlayer(PlayerBattingStatus::OnStrike);
    InGamePlayer* other = FindPlayer(PlayerBattingStatus::OffStrike);
    if (striker && other && TeamLineupManagerRef)
        replay.NotePair({TeamLineupManagerRef->SlotOf(*striker), *striker},
                        {TeamLineupManagerRef->SlotOf(*other), *other});
}

MatchSheet BallDataManager::KeptSheet() const {
    // A copy, so adding the replay leaves the card's own sheet as it was.
    MatchSheet sheet = Card().sheet;
    sheet.replay = replay.Replay();
    return sheet;
}

// Sets the auto and speed state directly, without noting an input. The toggle is changed without
// notifying, so its handler does not run, and speed must be the number of a SceneTimeScale value.
void BallDataManager::PlayFrom(bool autoOn, int speed) {
    AutoSimulate_B = autoOn;
    SceneTimeScaleVar = static_cast<SceneTimeScale>(speed);
    if (AutoSimulationButton)
        AutoSimulationButton->SetIsOnWithoutNotify(autoOn);
    ShowAutoSimulation(autoOn);
}

// Sends a recorded input through the handlers that live play uses, so the same timing and phase
// rules judge it again.
void BallDataManager::Apply(const MatchInput& input) {
    using Kind = MatchInput::Kind;
    // Cast for every kind but used by Stroke and Swipe alone; Auto reads the value as on or off.
    const auto direction = static_cast<Direction>(input.value);
    switch (input.kind) {
        case Kind::Stroke:
            if (!shots.PressDirection(direction))
                engine::Log::Warning("Replay: the stroke's button is not up");
            break;
        case Kind::Press:
            replay.Note(Kind::Press);
            timing.Pressed(cycle.Phase());
            break;
        case Kind::Swipe:
            OnSwipe(direction);
            break;
        case Kind::Auto:
            if (AutoSimulationButton)
                AutoSimulationButton->SetIsOnWithoutNotify(input.value != 0);
            ToggleAutoSimulationButton();
            break;
        case Kind::Speed:
            ToggleSceneTimeScaleViaButton();
            break;
        case Kind::Pause:
            PauseGame();
            break;
        case Kind::Skip:
            SkipButtonAction();
            break;
        case Kind::Batters:
        case Kind::COUNT:
            break;
    }
}
