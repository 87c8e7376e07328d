// The striker's figure: plays the chosen stroke and, at its contact frame, launches the ball on
// a stroke flight whose distance follows the run value and whose fielding follows the risk.
// Holds the run table that turns a star rating into run values.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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
    // Opened by the shot window only: a press before the first window is lost like any other.
    bool hittable = false;
    bool MissShot = false;
    bool HardMode = false;
    std::map<int, float> BallRunsToBallSpeed;
    std::vector<engine::AnimationClip> DisappointedAnimations;
    // The ball he strikes, the route builder of its stroke flights and the cameras.
    engine::Ref<BallBezierFollow> BallRef;
    engine::Ref<BallRouteGenerator2> BRG2;
    engine::Ref<CameraManager> CM;
    // A shot was tried (also one not allowed now), a stroke started, and its contact launched
    // the ball on a stroke flight worth the runs.
    engine::Event<> shotPlayed;
    engine::Event<> strokeStarted;
    engine::Event<int> contact;
    engine::Ref<AnimationHandler> animHandler;
    engine::Ref<BatsmanAnimationEventRelay> BatsmanAnimationEventRelayRef;
    BattingStrokes bs = BattingStrokes::OnDrive;

    // The run value of a roll 0 to 100 for a star rating 1 to 4; ratings outside that range
    // read as the nearest one.
    static RunsEnum RunFromRoll(int star, int roll);
    RunsEnum RandomRunFromRunTable() const;

    void HitFromButtonPreProcessor(BattingStyleData* b, bool runstoCalc);
    void HitFromButtonPreProcessor(BattingStyleData* b, bool runstoCalc, engine::Button* button);
    void HitFromButtonPreProcessorHardMode(BattingStyleData* b, bool runstoCalc);
    void MissTheShot(BattingStyleData* b);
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
    void OnContactFrame();

    FielderStratergy fielderStratergy = FielderStratergy::NoCatch;
    BattingStyleData* BSDcache = nullptr;
    bool runstoCalcCache = false;
    // A stroke was started and its contact frame has not come yet.
    bool strokeInPlay = false;
};
