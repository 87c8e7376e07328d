// Announcing a ball.
#include "game/season/MatchEventHandler.h"

// When nobody listens, the ball is dropped rather than kept for later.
void MatchEventHandler::Raise(const MatchEventToPlayer& matchEvent) {
    if (!MatchEvent.Empty())
        MatchEvent.Invoke(matchEvent);
}
