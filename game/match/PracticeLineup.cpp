/*
 * Keeps the batting order as copies of the players and steers it by batting status. OpenForStart
 * fills the list, Continue closes the lineup and announces it, and SendInNextBatsman puts the next
 * batter on strike and opens it again. Pointers handed out lead into the list, so they do not
 * outlive a new call to TakeTheXI.
 */
#include "game/match/PracticeLineup.h"

#include "engine/core/GameObject.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"

void PracticeLineup::TakeTheXI() {
    batters.clear();
    Overseer* user = OverseerManager::UserOverseer();
    if (user && user->assignedTeam) {
        for (Player* player : user->assignedTeam->playingXI) {
            if (player)
                batters.push_back(InGamePlayer::From(*player));
        }
    }
    // Guarantees the two entries indexed below; a list of one gains "Trialist 2".
    for (int i = static_cast<int>(batters.size()); i < 2; ++i) {
        InGamePlayer standIn;
        standIn.Name = std::string(STAND_IN) + " " + std::to_string(i + 1);
        batters.push_back(standIn);
    }
    batters[0].playerBattingStatus = PlayerBattingStatus::OnStrike;
    batters[1].playerBattingStatus = PlayerBattingStatus::OffStrike;
}

void PracticeLineup::OpenForStart() {
    TakeTheXI();
    open = true;
}

void PracticeLineup::Continue() {
    if (!open)
        return;
    // Cleared before the events, so a listener calling Continue again returns at once.
    open = false;
    if (RandomMoveThroughSceneCamera)
        RandomMoveThroughSceneCamera->SetActive(false);
    batsmenReady.Invoke();
    closed.Invoke();
}

InGamePlayer* PracticeLineup::NextIn() {
    // Batters still to go in are preferred; only when none is left does the first Out in list
    // order return.
    for (PlayerBattingStatus waiting : {PlayerBattingStatus::OffField, PlayerBattingStatus::Out}) {
        for (InGamePlayer& batter : batters) {
            if (batter.playerBattingStatus == waiting)
                return &batter;
        }
    }
    return nullptr;
}

void PracticeLineup::SendInNextBatsman() {
    if (InGamePlayer* next = NextIn())
        next->playerBattingStatus = PlayerBattingStatus::OnStrike;
    open = true;
}

InGamePlayer* PracticeLineup::FindPlayer(PlayerBattingStatus status) {
    for (InGamePlayer& batter : batters) {
        if (batter.playerBattingStatus == status)
            return &batter;
    }
    return nullptr;
}

int PracticeLineup::SlotOf(const InGamePlayer& player) const {
    for (size_t i = 0; i < batters.size(); ++i) {
        // Matched by address, so a copy of a batter gives -1.
        if (&batters[i] == &player)
            return static_cast<int>(i);
    }
    return -1;
}
