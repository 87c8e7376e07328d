// The earnings ticker as the club's products and the club's pauses see it: a product registers and
// drops its running campaigns and hands in what they earned while the game was closed; a pause in
// the menu stamps the exit and a resume settles the time away. The business's ticker is the one
// ledger, so the club never reaches up to it by name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "game/economy/Money.h"
#include "game/roster/AdvertiseHelper.h"

class Merchandise;

class CampaignLedger {
  public:
    virtual ~CampaignLedger() = default;

    // The live ledger, looked up again once the cached one is gone; none when absent.
    static CampaignLedger* Find();

    virtual void UpdateRewardPerSecondAndFinalTimeStamp(
        const BrevaneUtils::Boilerplates::Money& money, bool Add,
        engine::DateTime newFinalTimeStamp, Advertise advertise, Merchandise* merch) = 0;
    virtual bool RemoveCampaign(Advertise advertise, Merchandise* merch,
                                const BrevaneUtils::Boilerplates::Money& money) = 0;
    virtual void AddToOfflineEarnings(const BrevaneUtils::Boilerplates::Money& earnings) = 0;
    virtual engine::DateTime TicksPaidUntil() const = 0;
    // What the time away earned that is on offer and not yet paid.
    virtual const BrevaneUtils::Boilerplates::Money& Uncollected() const = 0;
    // The ticker is paying the campaigns as they run (in the menu, once it has started).
    virtual bool IsTicking() const = 0;
    virtual void InitiateProcess() = 0;
    virtual void SetExitTimeStamps() = 0;

  private:
    static inline engine::Ref<engine::Component> found;
};
