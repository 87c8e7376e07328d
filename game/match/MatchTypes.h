// The small enumerations and records shared by the pieces of the playable match.
#pragma once

#include <cstdint>

// COUNT, here and in the enums below, is the number of real values and not a state, so it must
// stay one above the last.
enum class ScoreType : int32_t { Out = 0, Miss = 1, Runs = 2, COUNT = 3 };

enum class UpdatePlayerState : int32_t { None = 0, Out = 1, Switch = 2 };

// Two names share the value 3: slow motion is entered through the slider, not this value.
enum class SceneTimeScale : int32_t {
    standard = 1,
    speedUp = 3,
    speedUp5 = 5,
    // Equal to speedUp, so the two cannot be told apart by value, nor both be cases of one switch.
    slowMo = 3,
    pause = 0
};

// The values are positions, not runs scored: Four is 3 and Six is 4, so a cast to int does not
// give the runs.
enum class RunsEnum : int32_t { Out = 0, One = 1, Two = 2, Four = 3, Six = 4, COUNT = 5 };

// The order is that of the name table in BattingStrokeName, and the data loader tries 11 values. A
// new stroke needs both changed along with COUNT.
enum class BattingStrokes : int32_t {
    OnDrive = 0,
    StraightDrive = 1,
    OffDrive = 2,
    CoverDrive = 3,
    CutDrive = 4,
    SquareCut = 5,
    LateCut = 6,
    Glance = 7,
    LegGlide = 8,
    Hook = 9,
    Pull = 10,
    COUNT = 11
};

// This numbering differs from BUTTON_ORDER below: Right is 2 here but sits at index 3 there, so a
// button's index must go through that array and not be cast.
enum class Direction : int32_t {
    Up = 0,
    Left = 1,
    Right = 2,
    Down = 3,
    UpRight = 4,
    UpLeft = 5,
    DownLeft = 6,
    DownRight = 7,
    COUNT = 8
};

enum class ShotSafetyLevel : int32_t { Safe = 0, Unsafe = 1 };

enum class QTE_Type : int32_t { SlowMotionQTE = 0, DetectButtonsQTE = 1, COUNT = 2 };

// Runs from the shortest length to the fullest; the loader's name table follows the same order.
enum class DeliveryLength : int32_t {
    BouncerLength = 0,
    ShortLength = 1,
    GoodLength = 2,
    FullLength = 3,
    YorkerLength = 4,
    COUNT = 5
};

// Random is a value the data may name, not a marker for a missing swing.
enum class SwingType : int32_t { InSwing = 0, OutSwing = 1, Random = 2, COUNT = 3 };

enum class BowlerType : int32_t {
    Pacer = 0,
    MidPacer = 1,
    LegSpinner = 2,
    OffSpinner = 3,
    COUNT = 4
};

enum class TypeOfRoute : int32_t {
    DeliveryRoute = 0,
    BeyondPitchRoute = 1,
    BattingStrokeRoute = 2,
    FielderRoute = 3,
    COUNT = 4
};

enum class AfterRouteEndAction : int32_t { none = 0, SwitchCamera = 1 };

enum class BowlerAnimationEnum : int32_t {
    idle = 0,
    run = 1,
    inSwing = 2,
    outSwing = 3,
    COUNT = 4
};

enum class FielderStratergy : int32_t { Catch = 0, NoCatch = 1, AvoidOut = 2, COUNT = 3 };

// FielderPositionName indexes its table by these values, so a position inserted in the middle must
// go into the table at the same place.
enum class FielderPositions : int32_t {
    FineLeg = 0,
    LegGully = 1,
    SquareLeg = 2,
    MidWicket = 3,
    MidOn = 4,
    LongOn = 5,
    MidOff = 6,
    LongOff = 7,
    Cover = 8,
    Point = 9,
    Gully = 10,
    ThirdMan = 11,
    COUNT = 12
};

// The order in which the controller lists its eight buttons and swipe records.
inline constexpr Direction BUTTON_ORDER[] = {
    Direction::Up,     Direction::Down,    Direction::Left,      Direction::Right,
    Direction::UpLeft, Direction::UpRight, Direction::DownRight, Direction::DownLeft};

// The name functions return string literals, which live for the whole run and must not be freed.
const char* DirectionName(Direction direction);
const char* RunsEnumName(RunsEnum value);
const char* BattingStrokeName(BattingStrokes stroke);
const char* FielderStratergyName(FielderStratergy strategy);
const char* FielderPositionName(FielderPositions position);
