#include "game/match/PauseOnHide.h"

#include "game/match/BallDataManager.h"

void PauseOnHide::OnWindowHidden(bool hidden) {
    // Shown again, the pause panel waits for RESUME.
    if (!hidden || !match || match->IsPaused() || match->MatchEnded())
        return;
    match->PauseGame();
}
