// What the match needs of its batting order: who bats where, the next batsman after a wicket,
// and word of the window's continue and of a side with nobody left. The lineup window
// implements it; the match owns it, so it never looks up at the screens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/roster/InGamePlayer.h"

class BattingLineup : public engine::Component {
  public:
    // The pair is set and play goes on: raised by the window's continue, before it closes.
    engine::Event<> batsmenReady;
    // The window has closed after its continue.
    engine::Event<> closed;
    // A wicket fell and nobody is left to bat.
    engine::Event<> nobodyLeft;
    // Under auto-play the window opened after a wicket goes on by itself after a countdown.
    bool autoContinue = false;

    virtual InGamePlayer* FindPlayer(PlayerBattingStatus status) = 0;
    // The player's place in the batting order, -1 when he is not in it.
    virtual int SlotOf(const InGamePlayer& player) const = 0;
    // After a wicket: brings the next batsman in and opens the window.
    virtual void SendInNextBatsman() = 0;
    // Before the first ball: lays out the order and opens the window.
    virtual void OpenForStart() = 0;
    virtual void Continue() = 0;
    virtual bool IsOpen() const = 0;
};
