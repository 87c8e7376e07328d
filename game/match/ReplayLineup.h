// The batting order of a match played again: each pair goes in as it went in then, with what
// the match read of them, whatever the squad has become since. It has no window; the replay
// says when each pair goes in.
#pragma once

#include "engine/core/Ref.h"
#include "game/match/BattingLineup.h"
#include "game/season/Scorecard.h"

#include <deque>

class ReplayLineup : public BattingLineup {
  public:
    // How many can bat: once they all have and one more is out, nobody is left.
    int squadSize = 0;
    // Hidden when play starts, as the match's lineup hides it.
    engine::Ref<engine::GameObject> RandomMoveThroughSceneCamera;

    InGamePlayer* FindPlayer(PlayerBattingStatus status) override;
    int SlotOf(const InGamePlayer& player) const override;
    void SendInNextBatsman() override;
    void OpenForStart() override { open = true; }
    // Nothing goes in without its pair: see ContinueWith.
    void Continue() override {}
    bool IsOpen() const override { return open; }
    // The pair goes in as recorded and play goes on.
    void ContinueWith(const ReplayBatter& striker, const ReplayBatter& partner);

  private:
    InGamePlayer& Take(const ReplayBatter& batter);

    // Kept in place: the match holds on to the striker between balls.
    std::deque<InGamePlayer> batters;
    std::deque<int> slots;
    bool open = false;
};
