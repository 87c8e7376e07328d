// The batting order of an over in the nets: copies of the club's XI, or two stand-ins when there
// is no club yet. Nobody is out for long at the nets: after a wicket the next batter comes in,
// and once all have batted the first out goes again. It has no window; whoever runs the nets
// says when play goes on.
#pragma once

#include "engine/core/Ref.h"
#include "game/match/BattingLineup.h"

#include <string>
#include <vector>

class PracticeLineup : public BattingLineup {
  public:
    static constexpr const char* STAND_IN = "Trialist";

    // Hidden when play starts, as the match's lineup hides it.
    engine::Ref<engine::GameObject> RandomMoveThroughSceneCamera;

    InGamePlayer* FindPlayer(PlayerBattingStatus status) override;
    int SlotOf(const InGamePlayer& player) const override;
    void SendInNextBatsman() override;
    void OpenForStart() override;
    void Continue() override;
    bool IsOpen() const override { return open; }

    const std::vector<InGamePlayer>& Batters() const { return batters; }

  private:
    void TakeTheXI();
    InGamePlayer* NextIn();

    std::vector<InGamePlayer> batters;
    bool open = false;
};
