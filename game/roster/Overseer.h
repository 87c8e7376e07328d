// A club owner: money, followers, the national team it owns and the sponsor it signed.
#pragma once

#include "engine/core/Event.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/IMediatorComponent.h"
#include "game/framework/MonoScriptableObject.h"
#include "game/roster/RosterTypes.h"

#include <string>

class Merchandise;
class MerchandiseManager;
class Player;
class Sponsor;
class Team;

class Overseer : public BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObject,
                 public BrevaneUtils::Boilerplates::IMediatorComponent<Overseer> {
  public:
    std::string overseerIdentifier;
    BrevaneUtils::Boilerplates::Money money;
    BrevaneUtils::Boilerplates::Followers fanFollowers;
    ControlMode controlMode = ControlMode::AI;
    Team* assignedTeam = nullptr;
    // Set by the scene data for the user's club; the products it sells.
    MerchandiseManager* merchandiseManager = nullptr;
    // None until a sponsor is signed.
    Sponsor* sponsor = nullptr;

    // Raised after an overseer's money or followers change, for the views that show them.
    static inline engine::Event<Overseer&> AmountsChanged;

    ~Overseer() override;

    bool BuyPlayerFromAvailableRoster(Player* player);
    bool RemovePlayerFromCurrentRoster(Player* player);
    void AddToOverseerMoney(const BrevaneUtils::Boilerplates::Money& earnings);
    // Never below 0: a cost beyond the money subtracts nothing and gives false.
    bool SubtractFromOverseerMoney(const BrevaneUtils::Boilerplates::Money& cost);
    // Takes the sponsor's payment when the club has at least the sponsor's follower threshold.
    bool BuySponsorForTeam(Sponsor& offered);
    // Units one match sells: 0 unless launched, else fans x whole reach / 100.
    BrevaneUtils::Boilerplates::Followers QuantityOfMerchandiseSold(const Merchandise& m) const;
    BrevaneUtils::Boilerplates::Money CalculateMerchandiseRevenue(const Merchandise& m) const;
    BrevaneUtils::Boilerplates::Money CalculateTotalMerchandiseRevenue() const;
    void LockMerchandiseManager();

    void AddToMediatorRegistry(BrevaneUtils::Boilerplates::HashSet<Overseer*>& registry) override;
    void AwakeCallback() override;
    void OnDisableCallback() override;
};
