/*
 * Keeps the batters who have gone in so far and brings each recorded pair to the crease.
 * SendInNextBatsman only marks the order open or reports that nobody is left; ContinueWith then
 * stores the pair, closes the order and invokes the events.
 */
#include "game/match/ReplayLineup.h"

#include "engine/core/GameObject.h"

InGamePlayer* ReplayLineup::FindPlayer(PlayerBattingStatus status) {
    for (InGamePlayer& batter : batters) {
        if (batter.playerBattingStatus == status)
            return &batter;
    }
    return nullptr;
}

int ReplayLineup::SlotOf(const InGamePlayer& player) const {
    for (size_t i = 0; i < batters.size(); ++i) {
        if (&batters[i] == &player)
            return slots[i];
    }
    return -1;
}

void ReplayLineup::SendInNextBatsman() {
    if (static_cast<int>(batters.size()) >= squadSize) {
        nobodyLeft.Invoke();
        return;
    }
    open = true;
}

// A name met before is overwritten where it stands and keeps its slot; a new one is appended to
// both deques, so an index means the same batter in each.
InGamePlayer& ReplayLineup::Take(const ReplayBatter& batter) {
    for (size_t i = 0; i < batters.size(); ++i) {
        if (batters[i].Name == batter.player.Name)
            return batters[i] = batter.player;
    }
    slots.push_back(batter.slot);
    return batters.emplace_back(batter.player);
}

void ReplayLineup::ContinueWith(const ReplayBatter& striker, const ReplayBatter& partner) {
    // Whoever stood at the crease before and is not of the new pair is out.
    for (InGamePlayer& batter : batters) {
        // This has to come before Take: a batter who stays in is marked Out here and gets the
        // recorded status back below.
        if (batter.playerBattingStatus == PlayerBattingStatus::OnStrike ||
            batter.playerBattingStatus == PlayerBattingStatus::OffStrike)
            batter.playerBattingStatus = PlayerBattingStatus::Out;
    }
    Take(striker);
    Take(partner);
    open = false;
    if (RandomMoveThroughSceneCamera)
        RandomMoveThroughSceneCamera->SetActive(false);
    batsmenReady.Invoke();
    closed.Invoke();
}
