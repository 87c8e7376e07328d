/*
 * Maps the match's enum values to text, giving "COUNT" for values outside the known ones. The
 * names are also data: the loader of bowling.json compares its texts with those of DirectionName
 * and BattingStrokeName, so a changed spelling here makes matching entries fail to load.
 */
#include "game/match/MatchTypes.h"

const char* DirectionName(Direction direction) {
    // A switch ties each name to its value, so reordering Direction cannot mix them up, unlike the
    // indexed tables below.
    switch (direction) {
        case Direction::Up:
            return "Up";
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::Down:
            return "Down";
        case Direction::UpRight:
            return "UpRight";
        case Direction::UpLeft:
            return "UpLeft";
        case Direction::DownLeft:
            return "DownLeft";
        case Direction::DownRight:
            return "DownRight";
        default:
            return "COUNT";
    }
}

const char* RunsEnumName(RunsEnum value) {
    // Indexed by enum value, not by runs: Four has the value 3 and picks the fourth entry.
    static constexpr const char* NAMES[] = {"Out", "One", "Two", "Four", "Six"};
    int i = static_cast<int>(value);
    return i >= 0 && i < 5 ? NAMES[i] : "COUNT";
}

const char* BattingStrokeName(BattingStrokes stroke) {
    static constexpr const char* NAMES[] = {"OnDrive",  "StraightDrive", "OffDrive", "CoverDrive",
                                            "CutDrive", "SquareCut",     "LateCut",  "Glance",
                                            "LegGlide", "Hook",          "Pull"};
    int i = static_cast<int>(stroke);
    return i >= 0 && i < 11 ? NAMES[i] : "COUNT";
}

const char* FielderStratergyName(FielderStratergy strategy) {
    static constexpr const char* NAMES[] = {"Catch", "NoCatch", "AvoidOut"};
    int i = static_cast<int>(strategy);
    return i >= 0 && i < 3 ? NAMES[i] : "COUNT";
}

const char* FielderPositionName(FielderPositions position) {
    static constexpr const char* NAMES[] = {"FineLeg", "LegGully", "SquareLeg", "MidWicket",
                                            "MidOn",   "LongOn",   "MidOff",    "LongOff",
                                            "Cover",   "Point",    "Gully",     "ThirdMan"};
    int i = static_cast<int>(position);
    // The bound must grow with the table; a thirteenth position would otherwise still read as
    // "COUNT".
    return i >= 0 && i < 12 ? NAMES[i] : "COUNT";
}
