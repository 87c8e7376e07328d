/*
 * Passes each ball and the final result out of the match: the finished sheet is kept first, then
 * the event manager is told, and without a manager only the log line is written.
 */
#include "game/match/MatchEnd.h"

#include "engine/core/Log.h"
#include "game/match/BallDataManager.h"
#include "game/match/MatchScorecard.h"
#include "game/season/EventManager.h"
#include "game/season/MatchEventHandler.h"

#include <string>

void MatchEnd::RaiseBall(int matchEvent, const InGamePlayer* striker) {
    // An empty channel drops the event here, so the number is cast only when there is something to
    // raise.
    if (!MatchEventHandler::MatchEvent.Empty())
        MatchEventHandler::Raise({static_cast<MatchEvent>(matchEvent), striker});
}

void MatchEnd::Announce(BallDataManager& bdm, bool winStatus, int matchScore) {
    engine::Log::Info(std::string("innings over: ") + (winStatus ? "won" : "lost") + " with " +
                      std::to_string(matchScore));
    // Only a match of the season is kept: one opened on its own is nobody's record.
    if (EventManager* manager = bdm.EventManagerRef.Get()) {
        MatchScorecard::Keep(bdm.KeptSheet());
        manager->OnMatchEnd(winStatus, matchScore, bdm.BallCount(), bdm.ScoreToChase());
    }
}
