// The striker's figure: plays the chosen stroke and, at its contact frame, launches the ball on
// a stroke flight whose distance follows the run value and whose fielding follows the risk.
// Holds the run table that turns a star rating into run values.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/AnimationEventRelay.h"
#include "game/match/BattingStyleData.h"
#include "game/match/MatchTypes.h"

#include <map>
#include <string>
#include <vector>

class BallBezierFollow;
class BallRouteGenerator2;
class CameraManager;

class Batsman : public engine::Component {
  public:
    static constexpr int RUN_TABLE_ROLLS = 101;
    static constexpr float STEP_ACROSS = 0.75f;
    static constexpr float STEP_ACROSS_SECONDS = 0.3f;
    static constexpr int LAUNCH_ANGLE_MIN = 40;
    static constexpr int LAUNCH_ANGLE_MAX = 62;
    static constexpr const char* STANCE_CLIP = "Idle";
    static constexpr const char* MISS_CLIP = "Miss";

    int BatsmanStar = 4;
    int runs = 6;
    float angle = 0;
    float directionAngle = 0;
    float BallSpeed1 = 0.5f, BallSpeed4 = 0.5f, BallSpeed6 = 0.5f, BallSpeed2 = 0.5f;
    // The stroke being started is a hard one: caught if a fielder can reach it.
    bool HardMode = false;
    std::map<int, float> BallRunsToBallSpeed;
    std::vector<engine::AnimationClip> DisappointedAnimations;
    // The ball he strikes, the route builder of its stroke flights and the cameras.
    engine::Ref<BallBezierFollow> BallRef;
    engine::Ref<BallRouteGenerator2> BRG2;
    engine::Ref<CameraManager> CM;
    // A swing reached its contact frame (whether it was a stroke is not his to know), and a
    // contact launched the ball on a stroke flight worth the runs.
    engine::Event<> contactFrame;
    engine::Event<int> contact;
    engine::Ref<AnimationHandler> animHandler;
    engine::Ref<BatsmanAnimationEventRelay> BatsmanAnimationEventRelayRef;
    BattingStrokes bs = BattingStrokes::OnDrive;

    // The run value of a roll 0 to 100 for a star rating 1 to 4; ratings outside that range
    // read as the nearest one.
    static RunsEnum RunFromRoll(int star, int roll);
    RunsEnum RandomRunFromRunTable() const;

    // The swings he is told to play; whether one may be played now is the match's to decide.
    // A stroke stops the ball where it is and hits it at its contact frame (`MakeContact`).
    void HitFromButtonPreProcessor(BattingStyleData* b, bool runstoCalc);
    void HitFromButtonPreProcessorHardMode(BattingStyleData* b, bool runstoCalc);
    void MissTheShot(BattingStyleData* b);
    // The stroke's contact: the cut to its camera, its run data and the launch.
    void MakeContact();
    void RunDataSetter();
    void RunDataSetter(RunsEnum value);
    void SendBallOnRoute();
    void MoveToPosition(engine::Vec3 point, float inTime);
    std::string ShowDisappointedAnim();
    FielderStratergy Strategy() const { return fielderStratergy; }
    // Plays a stroke's animation without hitting anything (a swipe with no counter).
    void PlayFeint(BattingStyleData* b);
    // The ball has gone past the bat: a batsman still in his stance pokes at it late and is
    // beaten; one who swung (a wrong stroke, a feint) has already played and missed.
    void PlayAndMiss();

    void Start() override;

  private:
    void StartStroke(BattingStyleData* b);
    void StepAcross(BattingStrokes stroke);

    FielderStratergy fielderStratergy = FielderStratergy::NoCatch;
    BattingStyleData* BSDcache = nullptr;
    bool runstoCalcCache = false;
};
