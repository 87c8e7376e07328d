// The enumerations shared by players, teams and overseers.
#pragma once

#include <cstdint>

enum class Nationality : int32_t {
    India = 0,
    Pakistan = 1,
    Australia = 2,
    WestIndies = 3,
    England = 4,
    SouthAfrica = 5,
    NewZealand = 6,
    Afghanistan = 7,
    None = 8,
};

enum class PlayerInjuryLevel : int32_t {
    NoInjury = 0,
    LevelOne = 1,
    LevelTwo = 2,
    LevelThree = 3,
    COUNT = 4,  // the number of levels, not a level
};

// Changes of a player's confidence, in points.
enum class ConfidenceVariance : int32_t {
    Training = 15,
    Practice = 20,
    Supplements = 10,
    ScoringMoreThan50Runs = 5,
    ParticipationReward = 1,
    FirstOverOut = -5,
    NotPlayingPenalty = -1,
    NoInjury = 0,
    InjuryLevel1 = -10,
    InjuryLevel2 = -20,
    InjuryLevel3 = -30,
};

enum class ControlMode : int32_t {
    Player = 0,
    AI = 1,
};
