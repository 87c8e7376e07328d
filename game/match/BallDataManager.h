// The one controller of the playable match: the innings state, the cycle of one ball from the
// run-up to the clean-up, scoring, overs, wickets, the strike, the win test, and the speed,
// pause, skip and auto-simulation controls.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/BallPhase.h"
#include "game/match/BattingStyleData.h"
#include "game/match/MatchClock.h"
#include "game/match/MatchTypes.h"
#include "game/match/ReplayRecorder.h"
#include "game/match/ShotControls.h"
#include "game/match/StrokeTiming.h"
#include "game/roster/InGamePlayer.h"
#include "game/roster/RosterTypes.h"
#include "game/season/Innings.h"
#include "game/season/ScorecardRecorder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Batsman;
class Bowler;
class BallBezierFollow;
class Umpire;
class BallPositionsScriptableObject;
class BallRouteGenerator2;
class CameraManager;
class FielderManager;
class BallTypes;
class EventManager;
class BattingLineup;
class Fielder;
class GameSceneManager;
class QTE_Point;

class BallDataManager : public engine::Component {
  public:
    static constexpr float HUD_SHOWN_Y = 5;
    static constexpr float HUD_HIDDEN_Y = -120;
    static constexpr float HUD_SLIDE_SECONDS = 0.3f;
    static constexpr const char* TRANSITION_CLIP = "TestANIMATION";

    using ShotCallback = std::function<void(BattingStyleData* b, bool runstoCalc)>;

    engine::Ref<Batsman> BatsmanRef;
    engine::Ref<Bowler> BowlerRef;
    engine::Ref<BallBezierFollow> BallRef;
    engine::Ref<::Umpire> Umpire;
    BallPositionsScriptableObject* BPSO = nullptr;
    engine::Ref<BallRouteGenerator2> BRG2;
    engine::Ref<CameraManager> CM;
    engine::Ref<FielderManager> FM;
    engine::Ref<::BallTypes> BallTypes;
    engine::Ref<EventManager> EventManagerRef;
    engine::Ref<BattingLineup> TeamLineupManagerRef;
    engine::Ref<GameSceneManager> GameSceneManagerRef;

    // The constructor stores the addresses of these members, so the object must not be copied or
    // moved once built.
    StoreHitProcessorData UpButtonData, DownButtonData, LeftButtonData, RightButtonData,
        UpLeftButtonData, UpRightButtonData, DownLeftButtonData, DownRightButtonData;

    InGamePlayer* OnStrikeP_Cache = nullptr;
    engine::Ref<engine::Text> RunsMadeOnThisBallText;
    engine::Ref<engine::Text> RunsMadeOnThisBallTextOverlay;
    engine::Ref<engine::GameObject> TransitionRunsHolder;
    engine::Ref<engine::GameObject> HUDholder;

    Innings::Laws laws;
    int Runs = 0;
    int RunsToMake = 0;
    float BoundaryLength = 81;
    SceneTimeScale SceneTimeScaleVar = SceneTimeScale::standard;
    bool ShowEightButtons_B = true;
    bool AutoSimulate_B = false;

    engine::Ref<engine::Button> UpButton, DownButton, LeftButton, RightButton, UpLeftButton,
        UpRightButton, DownRightButton, DownLeftButton;
    engine::Ref<engine::Button> SkipButton;
    engine::Ref<engine::Toggle> AutoSimulationButton;
    engine::Ref<engine::GameObject> AutoSimulationButtonDisabledGO;
    engine::Ref<engine::GameObject> AutoSimulationButtonEnabledGO;
    engine::Ref<engine::GameObject> PlayingInstructionText;
    // By the shot buttons: a press too soon or too late, and a ball let through.
    engine::Ref<engine::Text> StrokeTimingText;
    engine::Ref<engine::Button> SpeedChangeButton;
    engine::Ref<engine::Button> SoundChangeButton;
    engine::Ref<engine::Toggle> UsingBowlingStyleDebugToolToggle;
    engine::Ref<engine::GameObject> BowlingStyleDropdownDebugTool;

    // Every change of the innings, for whoever shows it.
    engine::Event<const Innings&> InningsChanged;
    // Every pause (true) and resume (false) of the match.
    engine::Event<bool> PauseChanged;
    std::vector<engine::Ref<QTE_Point>> QTE_Points;

    engine::Ref<engine::VirtualCamera> BallTracker, BaseCamera, PauseCam, BallTrackerCamLeft,
        BallTrackerCamRight, BowlerAngleCam, BowlerAngleCamZoom1, BatterAngleCamZoom1,
        BowlerAngleCamBatsmanZoom, UmpireCam;

    // Set by a replay before the stadium wakes: the stream the match was played from.
    std::optional<engine::Random::State> ReplayStream;
    // Set by a replay: the frame's inputs come from it instead of the keyboard.
    std::function<void()> ReplayKeys;
    // Set by a replay: the card is headed as the kept match's was, not by the fixture of today.
    std::optional<MatchSheet> ReplayCardHead;

    // Kept so that a wicket, a skip or a new ball can stop the sequence of the ball before it.
    engine::RoutineHandle ShowScoreProcessorCache;
    engine::RoutineHandle FinalCleanUpCache;
    // What a swipe calls to play a stroke; replaced each time strokes are dealt.
    ShotCallback myMultiDelegate;

    void Awake() override;
    void Start() override;
    // Subscribes to what the pieces it was given tell: the scene's awakening does it; a test
    // that hands pieces in later calls it again.
    void Listen();

    // The ball's cycle.
    void ThrowBallPreProcessor();
    void ThrowBall();
    void SetDetectable(bool val);
    void ShowButtons(bool state);
    void SetRuns(int run);
    void ShowScoreCard(ScoreType scoreType);
    void ShowOut();
    void ShowMiss();
    void ResetFielders();
    bool CheckMatchWinStatus();
    // Nobody is left to bat: the innings ends, also short of ten wickets.
    void AllOut();
    bool CalculateOverData();
    void UpdateBatsmanNames();
    void EventProcessor(int matchEvent, UpdatePlayerState change);
    void OnPlayerOut();
    void SwitchOnStrikeOffStrikePlayers();
    void ShowHUD(bool show);
    static int PlayerPerformanceToStarConversion(float performance);
    void FinalCleanUpPreProcessor();

    // Scene controls.
    void ToggleSceneTimeScaleViaButton();
    void ToggleAutoSimulationButton();
    void ToggleAutoSimulation(engine::Toggle* toggle);
    void PauseGame();
    // Every change of the match's speed goes through here: while paused it is kept for the
    // moment play goes on, so nothing but the pause button ends a pause.
    void SetMatchTimeScale(float scale);
    bool IsPaused() const { return clock.IsPaused(); }
    void SkipButtonAction();

    // Developer controls.
    void BowlingStyle_DebugTool_ToggleMethod();
    void OnValueChangedOfBowlingStyle_DebugTool(int value);
    // Takes 0 to 4 as a fixed length and anything higher as a random one, then limits it to the
    // styles the bowler has.
    void SetDeliveryLength(int i);
    void BatsmanStarButtonSetter(int val);

    // Shots.
    void GetCounters(const std::vector<BattingStyleData*>& list);
    // Rewrites the run value and safety level inside the strokes passed in, so those pointers must
    // stay valid until the next deal.
    void SetCountersToButtons(const std::vector<BattingStyleData*>& list);
    void OnSwipeHandler(const std::string& id);
    void SwipeUp();
    void SwipeDown();
    void SwipeLeft();
    void SwipeRight();
    void SwipeUpLeft();
    void SwipeUpRight();
    void SwipeDownLeft();
    void SwipeDownRight();
    void PlayDefaultAnim(StoreHitProcessorData& data);
    void AutoBat();
    // A direction key: presses that direction's button when it is shown.
    void PressDirection(Direction direction);

    // The striker's direction buttons that carry a counter this ball.
    const std::vector<engine::Ref<engine::Button>>& LiveButtons() const {
        return shots.LiveButtons();
    }
    const ShotControls& Shots() const { return shots; }
    const StrokeTiming& Timing() const { return timing; }
    const std::vector<BattingStyleData*>& Counters() const { return CounterBSDList; }
    // The ball in play: its phase, and how it ended once it has.
    BallPhase Phase() const { return cycle.Phase(); }
    BallEnd HowTheBallEnded() const { return cycle.End(); }
    // The one way the phase moves (see the table of moves); false when the move is refused.
    bool MoveBall(BallPhase to) { return cycle.Move(to); }
    // A swipe is accepted now: the shot window is open and no stroke was tried yet.
    bool Swipable() const { return cycle.Phase() == BallPhase::ShotWindow; }
    // The ball in play (or the one just counted) ended with a wicket.
    bool IsOut() const { return IsWicket(cycle.End()); }
    const Innings& CurrentInnings() const { return innings; }
    // Balls bowled so far and the target, as the innings has them.
    int BallCount() const { return innings.Balls(); }
    int ScoreToChase() const { return innings.Target(); }
    // The innings to play: the scene's start hands in the season's chase; a test may hand in
    // one already under way.
    void StartInnings(const Innings& from);
    // The nation the stadium is dressed for, whose squad bowls and fields on the card.
    Nationality Opponent() const;
    // The card of the innings, ball by ball as it is played.
    const Scorecard& Card() const { return scorecard.Card(); }
    DeliveryLength CurrentDelivery() const { return dl; }
    // True once the innings has ended and the end of the match was handed over.
    bool MatchEnded() const { return matchEnded; }
    // What the match needs to be played again, as far as it has been played.
    const MatchReplay& Replay() const { return replay.Replay(); }
    // The card's sheet with the replay, as the records keep it.
    MatchSheet KeptSheet() const;
    // A replay's start: AUTO and the speed as the match had them when the first pair went in.
    void PlayFrom(bool autoOn, int speed);
    // Does again what an input of the player did.
    void Apply(const MatchInput& input);
    bool LastResult() const { return lastWinStatus; }

  private:
    engine::Routine SetDetectableProcessor(bool val, float delay);
    engine::Routine ShowScoreProcessor(ScoreType scoreType);
    engine::Routine WicketSequence();
    engine::Routine MissSequence();
    engine::Routine RunsSequence();
    engine::Routine UmpireSignal(int runs, float extraWait);
    engine::Routine FinalCleanUp();
    void StopBallSequences();
    void SetResultLabels(const std::string& text);
    void InningsMoved();
    void WicketFalls();
    void OnSlowMotion(float scale);
    // The one door to a swing: open in the shot window only, and closed by the first swing.
    bool OpenSwing(BallPhase swing);
    void PlayShot(BattingStyleData* stroke, bool runstoCalc, bool hard);
    void PressShot(BattingStyleData* stroke, engine::Button* button);
    void SayTiming(const std::string& word);
    void FollowTheBall();
    void OnContactFrame();
    void OnBallTouched(Fielder& by);
    void OnContact(int runs);
    void OnBoundary(bool six);
    void OnCaught(Fielder& by);
    void OnGathered(Fielder& by);
    void OnLineupReady();
    void WatchTheBall();
    void ListenToBall();
    void ListenToFigures();
    void ListenToZones();
    void ListenToLineup();
    void EndMatch();
    void HandCamerasToManager();
    void FindZones();
    void BindShotControls();
    void PlaceBallInHand();
    void LaunchDelivery();
    void HideUmpireCam();
    void ShowSpeedLabel();
    void ShowAutoSimulation(bool on);
    bool StrikerIsTired(const InGamePlayer& striker) const;
    BatterId IdOf(const InGamePlayer& player) const;
    void PlayStroke(Direction direction);
    void OnSwipe(Direction direction);
    void NotePair();
    InGamePlayer* FindPlayer(PlayerBattingStatus status) const;
    void Update() override;

    DeliveryLength dl = DeliveryLength::GoodLength;
    bool UsingBowlingStyleDebugTool = false;
    BallCycle cycle;
    ShotControls shots;
    StrokeTiming timing;
    MatchClock clock;
    std::vector<BattingStrokes> bsList;
    std::vector<BattingStyleData*> CounterBSDList;
    engine::RoutineHandle SetDetectableProcessor_Cache;
    engine::Ref<QTE_Point> DetectButtonQTE;
    Innings innings;
    ScorecardRecorder scorecard;
    ReplayRecorder replay;
    // Goes up once and stays up, which keeps the result from being announced twice and refuses
    // further balls and pauses.
    bool matchEnded = false;
    bool lastWinStatus = false;
    // The length the debug tool bowls. Left at -1 it is clamped to 0, the bowler's first style.
    int fixedDelivery = -1;
};
