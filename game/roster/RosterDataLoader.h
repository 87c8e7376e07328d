// Loads the authored players, teams and overseers from the data folder and checks them against
// the rules the game relies on. The assets go to the asset database only when all three files
// pass, so a bad file stops start-up with nothing half loaded.
#pragma once

#include <string>
#include <vector>

class Overseer;
class Player;
class Team;

struct RosterData {
    std::vector<Team*> teams;
    std::vector<Player*> players;
    std::vector<Overseer*> overseers;
};

class RosterDataLoader {
  public:
    static constexpr const char* TEAMS_FILE = "data/teams.json";
    static constexpr const char* PLAYERS_FILE = "data/players.json";
    static constexpr const char* OVERSEERS_FILE = "data/overseers.json";

    // assetFolder holds data/. On failure `out` is untouched, nothing is added and error names
    // the file, the entry and the field.
    static bool Load(const std::string& assetFolder, RosterData& out, std::string& error);
};
