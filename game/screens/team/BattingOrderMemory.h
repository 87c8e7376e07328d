// The batting order and the strategies the user chose, kept from one match to the next and, in
// the club's preferences, from one run to the next. It sits on an object that lives for the whole
// run (the season's), because the lineup window goes with its match scene.
#pragma once

#include "engine/core/Component.h"
#include "game/roster/InGamePlayer.h"

#include <map>
#include <string>
#include <vector>

class BattingOrderMemory : public engine::Component {
  public:
    // The memory kept on the object, made on first use with what the club's preferences hold.
    static BattingOrderMemory* On(engine::GameObject& home);

    // Remembers the order of the list and every player's strategy.
    void Remember(const std::vector<InGamePlayer*>& lineup);
    // Remembers how the players yet to bat were moved among themselves, leaving the places of
    // those who have batted (and the shuffles their wickets made) as the order had them.
    void RememberWaiting(const std::vector<InGamePlayer*>& lineup);
    void RememberStrategy(const InGamePlayer& player);
    // Forgets the players who have left the XI; then puts the remembered players first, in their
    // order (newcomers follow in theirs), and gives each remembered player his strategy.
    void Apply(std::vector<InGamePlayer*>& lineup);

    const std::vector<std::string>& Order() const { return order; }

  private:
    std::vector<std::string> order;
    std::map<std::string, PlayerBattingStratergy> strategies;

    void Load();
    void Store() const;
    void Forget(const std::vector<InGamePlayer*>& lineup);
};
