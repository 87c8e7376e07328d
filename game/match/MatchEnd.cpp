#include "game/match/MatchEnd.h"

#include "engine/core/Log.h"
#include "game/match/BallDataManager.h"

#include <string>

void MatchEnd::RaiseBall(int matchEvent, const InGamePlayer*) {
    engine::Log::Debug("ball: " + std::to_string(matchEvent));
}

void MatchEnd::Announce(BallDataManager&, bool winStatus, int matchScore) {
    engine::Log::Info(std::string("innings over: ") + (winStatus ? "won" : "lost") + " with " +
                      std::to_string(matchScore));
}
