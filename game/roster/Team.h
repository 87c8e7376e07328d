// A national team: the players of its nation split into the available roster (the auction pool)
// and the playing XI, plus the advertising channels bought for it this cycle.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/IMediatorComponent.h"
#include "game/framework/MonoScriptableObject.h"
#include "game/roster/AdvertiseHelper.h"
#include "game/roster/RosterTypes.h"

#include <map>
#include <vector>

class Overseer;
class Player;

class Team : public BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObject,
             public BrevaneUtils::Boilerplates::IMediatorComponent<Team> {
  public:
    static constexpr int PLAYING_XI_LIMIT = 11;

    // The flag shown on cards; painted from the nation by whoever builds the scene.
    engine::Sprite teamSymbol;
    Nationality teamNationality = Nationality::None;
    BrevaneUtils::Boilerplates::Followers teamFanFollowers;
    // Data assets live for the whole run, so the collections hold plain pointers.
    BrevaneUtils::Boilerplates::HashSet<Player*> availableRoster;
    std::vector<Player*> playingXI;
    std::map<Advertise, bool> teamAdvertisingChecklist;

    ~Team() override;

    float AdvertisePercentage() const { return cumulativeTeamAdvertisingPercentage; }

    void AddToAvailableRoster(Player* player);
    // No limit check: squads are rebuilt from the saved selection at boot.
    void AddToPlayingXI(Player* player);
    bool IsPlayingXIFull() const;
    bool TransferFromAvailableRosterToPlayingXI(Player* player);
    bool TransferFromPlayingXIToAvailableRoster(Player* player);
    bool IsInPlayingXI(const Player* player) const;
    void ResetLists();

    bool AdvertiseTeam(Overseer& overseer, Advertise advertise);
    BrevaneUtils::Boilerplates::Money CalculateAdvertiseCost(Advertise advertise) const;
    void CalculateCumulativeAdvertisingPercentage();
    float CalculateAveragePerformanceOfTeam() const;
    int GetHighestPerformingPlayerStar() const;
    BrevaneUtils::Boilerplates::Followers CalculateProjectedFollowersGained() const;
    BrevaneUtils::Boilerplates::Followers CalculateProjectedFollowersGainedPerAd(
        float percentage) const;
    void ResetTeamAdvertisement();
    BrevaneUtils::Boilerplates::Followers CalculateCumulativeFanFollowers() const;

    void AddToMediatorRegistry(BrevaneUtils::Boilerplates::HashSet<Team*>& registry) override;
    void OnEnableCallback() override;
    void OnDisableCallback() override;

  private:
    float cumulativeTeamAdvertisingPercentage = 1;

    void ClearAdvertisingChecklist();
};
