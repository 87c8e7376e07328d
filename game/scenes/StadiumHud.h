// The match's screen furniture: the sliding score bar, the result of each ball, the speed,
// auto-simulation, pause, sound and skip controls, the eight direction buttons with the swipe
// detector, and the batting lineup window with its boost and treatment panels.
#pragma once

class BallDataManager;
class GameSceneManager;
class TeamLineupManager;

void BuildStadiumHud(BallDataManager& bdm, GameSceneManager& gsm);
TeamLineupManager* BuildLineupWindow(BallDataManager& bdm);
