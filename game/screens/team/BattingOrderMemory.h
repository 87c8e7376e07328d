// The batting order and the strategies the user chose, kept from one match to the next. It sits
// on an object that lives for the whole run (the season's), because the lineup window goes with
// its match scene.
#pragma once

#include "engine/core/Component.h"
#include "game/roster/InGamePlayer.h"

#include <map>
#include <string>
#include <vector>

class BattingOrderMemory : public engine::Component {
  public:
    // The memory kept on the object, made on first use.
    static BattingOrderMemory* On(engine::GameObject& home);

    // Remembers the order of the list and every player's strategy.
    void Remember(const std::vector<InGamePlayer*>& lineup);
    void RememberStrategy(const InGamePlayer& player);
    // Puts the remembered players first, in their order (the others follow in theirs), and
    // gives each remembered player his strategy.
    void Apply(std::vector<InGamePlayer*>& lineup) const;

  private:
    std::vector<std::string> order;
    std::map<std::string, PlayerBattingStratergy> strategies;
};
