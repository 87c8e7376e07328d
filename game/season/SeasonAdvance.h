// A result moves the season on by one match, won or lost; after the last match the season is
// over and the next arrival in the menu asks for a sponsor again.
#pragma once

class GlobalDefines;
class MatchProgressionRelay;

class SeasonAdvance {
  public:
    struct Outcome {
        // False when the season had no fixture to record the result on; nothing changed then.
        bool recorded = false;
        bool seasonOver = false;
    };

    // Over once the match to play is past the season's last.
    static bool IsSeasonOver(int matchNo, int maxMatches);
    // The current fixture gets the score and the result and the season moves to the next match.
    // The launch flags (when given) send the next menu arrival to the main menu while the season
    // goes on, and to the sponsor choice once it is over; then "ReselectSponsor" is set too.
    static Outcome RecordResult(MatchProgressionRelay& relay, GlobalDefines* flags, int score,
                                bool won);
};
