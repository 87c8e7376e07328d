// The first-run screen where the user picks the nation to own: one card per national team.
#pragma once

#include "game/framework/Singleton.h"

class Team;

class TeamSelectionController
    : public BrevaneUtils::Boilerplates::Singleton<TeamSelectionController> {
  public:
    // This controller sits on the screen's panel. Instance() finds it only once it has been
    // shown; Find() finds it hidden too.
    static TeamSelectionController* Find();

    // The user's club takes the team; the choice is reported and the tutorial moves on from
    // its first level. Only while the menu engine exists.
    void TransferTeamDataToUIEngine(Team* data);
    void ToggleTeamSelectCanvas();
    void ToggleTeamSelectCanvas(bool control);
};
