// The scorecard of one chase: who made the runs, how each batter went, the fall of wickets, the
// partnerships, each over and the opponent's bowling. A plain value, built ball by ball from
// what the match kept (`MatchSheet`), so a card read back from the records is the card that was
// played.
#pragma once

#include "game/roster/InGamePlayer.h"
#include "game/season/Innings.h"

#include <cstdint>
#include <string>
#include <vector>

enum class Dismissal { NotOut, Bowled, Caught };

// One counted ball, as the match saw it.
struct BallFacts {
    static constexpr int NO_DIRECTION = -1;
    static constexpr int NOBODY = -1;

    // Places in the sheet's list of batters, in the order they came in.
    int striker = 0;
    int nonStriker = NOBODY;
    int runs = 0;
    Dismissal out = Dismissal::NotOut;
    // The fielder who held the catch: a place in the sheet's list of fielders.
    int catcher = NOBODY;
    // The stroke's direction, for the wagon wheel; none for a ball not struck.
    int direction = NO_DIRECTION;
    bool operator==(const BallFacts&) const = default;
};

// One thing the player did in a match, on the frame it was done, counted from the frame the
// first pair went in. `between` when it came with the platform's input before that frame,
// otherwise it was read during the frame (a key).
struct MatchInput {
    enum class Kind : uint8_t { Stroke, Press, Swipe, Auto, Speed, Pause, Skip, Batters, COUNT };

    int step = 0;
    Kind kind = Kind::Stroke;
    // The direction of a stroke or swipe, AUTO on or off, the place of a pair among `pairs`.
    int value = 0;
    bool between = true;
    bool operator==(const MatchInput&) const = default;
};

// A batter as he went in: his place in the order and what the match reads of him.
struct ReplayBatter {
    int slot = 0;
    InGamePlayer player;
};

// What a match needs to be played again: the random stream as the stadium opened and as the
// first pair went in, the rules it was played under, the player's inputs, and each pair as it
// went in (so a later change of the squad does not change the match).
struct MatchReplay {
    static constexpr int NONE = 0;

    int rules = NONE;
    uint32_t dataHash = 0;
    uint64_t seed = 0;
    uint64_t openDraws = 0;
    uint64_t startDraws = 0;
    // The engine's scaled time not yet run in fixed steps when the first pair went in.
    double fixedRemainder = 0;
    bool autoOn = false;
    int speed = 1;
    std::vector<MatchInput> inputs;
    // Two a continue of the batting order: the striker, then his partner.
    std::vector<ReplayBatter> pairs;

    bool Kept() const { return rules != NONE; }
};

// What a kept match holds: enough to build its scorecard again.
struct MatchSheet {
    int season = 0;
    int match = 0;
    int target = 0;
    int maxOvers = Innings::DEFAULT_MAX_OVERS;
    // Chooses which bowler bowls which over; taken from the fixture, so a card reads the same.
    unsigned bowlingSeed = 0;
    std::string club;
    std::string opponent;
    // The club's eleven; the batters are those of them who came in, in the order they did.
    std::vector<std::string> squad;
    std::vector<std::string> batters;
    std::vector<std::string> bowlers;
    std::vector<std::string> fielders;
    std::vector<BallFacts> balls;
    InningsOutcome outcome = InningsOutcome::InProgress;
    InningsEnd endedBy = InningsEnd::None;
    // None for a match kept before replays were.
    MatchReplay replay;
};

struct BatterInnings {
    std::string name;
    int runs = 0;
    int balls = 0;
    int fours = 0;
    int sixes = 0;
    Dismissal how = Dismissal::NotOut;
    std::string caughtBy;
    std::string bowler;
    // Runs per hundred balls; 0 before the first ball.
    double StrikeRate() const;
    // "not out", "b Bowler", "c Fielder b Bowler".
    std::string HowOut() const;
};

struct WicketFall {
    int wicket = 0;
    int runs = 0;
    int balls = 0;
    std::string batter;
};

struct Partnership {
    std::string first;
    std::string second;
    int runs = 0;
    int balls = 0;
};

struct OverFigures {
    int runs = 0;
    int wickets = 0;
    std::string bowler;
};

struct BowlerFigures {
    std::string name;
    int balls = 0;
    int runs = 0;
    int wickets = 0;
    // Runs per six balls; 0 before the first ball.
    double Economy() const;
    // "3.4" for three overs and four balls.
    std::string Overs() const;
};

struct Scorecard {
    MatchSheet sheet;
    std::vector<BatterInnings> batters;
    std::vector<WicketFall> falls;
    std::vector<Partnership> partnerships;
    std::vector<OverFigures> overs;
    std::vector<BowlerFigures> bowlers;
    int runs = 0;
    int wickets = 0;
    int balls = 0;
    int sixes = 0;

    // "won by 6 wickets with 38 balls left", "lost by 12 runs", "tied".
    std::string Result() const;
    // The highest score; on a tie the one who came in first. None before anyone batted.
    const BatterInnings* TopScorer() const;
    // The best stand; on a tie the earlier one.
    const Partnership* BestPartnership() const;
};

// "12.3": whole overs and the balls of the next.
std::string OversText(int balls);
