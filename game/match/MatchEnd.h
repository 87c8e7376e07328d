// Where the match hands its results on: each ball's event to the season's event channel, and
// the end of the innings to the end-of-match processor.
#pragma once

struct InGamePlayer;
class BallDataManager;

class MatchEnd {
  public:
    // `matchEvent` is the runs of a run event, 7 for a wicket.
    static void RaiseBall(int matchEvent, const InGamePlayer* striker);
    // Called once per match.
    static void Announce(BallDataManager& bdm, bool winStatus, int matchScore);
};
