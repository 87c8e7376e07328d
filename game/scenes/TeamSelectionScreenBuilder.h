// The team selection screen's layout: a title and one card per national team, two to a row.
#pragma once

#include "game/roster/RosterTypes.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class Team;

// Names of the screen's objects, for the tutorial and tests.
class TeamSelectionScreenNames {
  public:
    // "TeamCard" + the nation's display name without spaces: "TeamCardWestIndies". Each card
    // holds "Flag" and "Name".
    static constexpr const char* CARD_PREFIX = "TeamCard";
    static constexpr const char* CARDS = "TeamCards";

    static std::string CardName(Nationality nation);
};

// Fills the menu's team selection panel: the controller on the panel, a card per team of the
// teams manager, in nation order.
void BuildTeamSelectionScreen(engine::GameObject& panel);
// The same with the teams given.
void BuildTeamSelectionScreen(engine::GameObject& panel, std::vector<Team*> teams);
