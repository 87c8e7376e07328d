// Gathers the national teams, places players into their nation's squad and saves the teams'
// followers and bought advertising.
#pragma once

#include "game/framework/Mediator.h"
#include "game/persistence/ISaveable.h"
#include "game/roster/RosterTypes.h"

class Player;
class Team;

class TeamsManager : public BrevaneUtils::Boilerplates::Mediator<Team, TeamsManager>,
                     public BrevaneUtils::System::SaveSystem::ISaveable {
  public:
    // The player's nation's team, the player joined to its XI when selected and to its
    // available roster otherwise; none when no team has that nation.
    Team* MatchPlayerWithTeam(Player* player);
    // The first team of that nation, or none.
    Team* GetTeamFromNationality(Nationality nationality) const;

    void OnEnable() override;
    void OnDisable() override;

    void AddToSaveRegistry(BrevaneUtils::Boilerplates::HashSet<ISaveable*>& saveRegistry) override;
    void Serialize(Save& saveFile) override;
    void Deserialize(const Save& saveFile) override;

  private:
    static void Restore(Team& team, const TeamSaveStructure& entry);
};
