// The match stadium "S3_Stadium_2": the ground, pitch, stumps, boundary and figures in 3D, the
// cameras, the match controller with its pieces, the HUD with the eight direction buttons, and
// the batting lineup window.
#pragma once

#include "engine/core/Scene.h"
#include "game/roster/RosterTypes.h"

class BallDataManager;
class GameSceneManager;

void BuildStadiumScene(engine::Scene& scene);

// The ground with its figures, cameras, match controller and HUD, which the match and the nets
// share: BuildStadiumGround makes them, what sits over the HUD (a batting order) comes next, and
// FinishStadiumGround adds the curtain above it and the intro's roaming camera. The opponent
// dresses the ground (kit, flag, boards) and names the card's bowlers: the nation of the match
// shown, which in a replay is not the next fixture's.
struct StadiumParts {
    BallDataManager* bdm = nullptr;
    GameSceneManager* gsm = nullptr;
    engine::GameObject* roaming = nullptr;
};
StadiumParts BuildStadiumGround(Nationality opponent);
void FinishStadiumGround(StadiumParts& parts);

class StadiumSceneNames {
  public:
    static constexpr const char* HUD_CANVAS = "MatchHUD";
    static constexpr const char* TOP_BAR_TOGGLE = "TopBarToggle";
    static constexpr const char* HUD_HOLDER = "HUDholder";
    static constexpr const char* RUN_COUNT = "RunCountText";
    static constexpr const char* WICKET_COUNT = "WicketCountText";
    static constexpr const char* BALL_COUNT = "BallCountText";
    static constexpr const char* SCORE_TO_CHASE = "ScoreToChaseText";
    static constexpr const char* MAX_OVERS = "MaxOversText";
    static constexpr const char* ON_STRIKE = "OnStrikeName";
    static constexpr const char* OFF_STRIKE = "OffStrikeName";
    static constexpr const char* RESULT = "RunsMadeOnThisBallText";
    static constexpr const char* SPEED_BUTTON = "SpeedChangeButton";
    static constexpr const char* AUTO_TOGGLE = "AutoSimulationButton";
    static constexpr const char* PAUSE_BUTTON = "PauseButton";
    static constexpr const char* PAUSE_PANEL = "PausePanel";
    static constexpr const char* INTRO_SKIP = "IntroSkip";
    static constexpr const char* RESUME_BUTTON = "ResumeButton";
    static constexpr const char* SKIP_BUTTON = "SkipButton";
    static constexpr const char* LINEUP_WINDOW = "TeamLineUpHolder";
    static constexpr const char* LINEUP_CONTINUE = "LineupContinueButton";
    static constexpr const char* LINEUP_CARD = "LineupCard";
    static constexpr const char* LINEUP_PANEL_BLOCKER = "LineupPanelBlocker";
    static constexpr const char* BOOST_PANEL = "BoostConfidencePanel";
    static constexpr const char* TREAT_PANEL = "TreatInjuryPanel";
    // The eight direction buttons are named "Shot" + the direction ("ShotUpLeft").
    static constexpr const char* SHOT_PREFIX = "Shot";
    // The tutorial's step on batting, shown over the first lineup until the first match is over.
    static constexpr int IN_MATCH_TUTORIAL_STEP = 4;
};
