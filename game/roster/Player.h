// A cricket player of the pool: a rating from which its stars, price, follower value and
// confidence band follow, and its current confidence and injury.
#pragma once

#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/IMediatorComponent.h"
#include "game/framework/MonoScriptableObject.h"
#include "game/roster/RosterTypes.h"

#include <string>

class Player : public BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObject,
               public BrevaneUtils::Boilerplates::IMediatorComponent<Player> {
  public:
    static constexpr int CONFIDENCE_MIN_MAX_VARIANCE = 20;

    std::string playerName;
    float playerPerformance = 1;
    float playerBaseConfidence = 20;
    // Negative while not yet set.
    float playerCurrentConfidence = -10;
    PlayerInjuryLevel injuryLevel = PlayerInjuryLevel::NoInjury;
    Nationality playerNationality = Nationality::None;
    BrevaneUtils::Boilerplates::Money playerMoney;
    BrevaneUtils::Boilerplates::Followers playerFanFollowers;
    bool isSelected = false;

    ~Player() override;

    int PlayerPerformanceToStarConversion() const;
    float PlayerPerformanceToBaseConfidenceConversion();
    int GetMinimumValueOfConfidenceRange() const;
    int GetMaximumValueOfConfidenceRange() const;
    float ManipulatePlayerCurrentConfidence(ConfidenceVariance factor);
    float BoostConfidenceCompletely();
    BrevaneUtils::Boilerplates::Money CalculateConfidenceBoostCost() const;
    BrevaneUtils::Boilerplates::Money CalculateInjuryTreatmentCost() const;
    void FixInjuries();
    void CalculateCostAndFollowers();
    // Price, followers and base confidence from the rating; an unset confidence takes the base.
    void InitialiseForBoot();

    void AddToMediatorRegistry(BrevaneUtils::Boilerplates::HashSet<Player*>& registry) override;
    void OnEnableCallback() override;
    void OnDisableCallback() override;

  private:
    int ConfidenceGap() const;
    float ClampToBand(float confidence) const;
};
