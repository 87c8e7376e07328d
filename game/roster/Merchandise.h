// A product the club sells to its fans: launched once, then sold after every match and advertised
// per channel, each campaign earning money every second it runs.
#pragma once

#include "engine/time/DateTime.h"
#include "engine/ui/Sprite.h"
#include "game/economy/Money.h"
#include "game/framework/MonoScriptableObject.h"
#include "game/roster/AdvertiseHelper.h"

#include <map>
#include <string>

class CampaignLedger;
class Overseer;

class Merchandise : public BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObject {
  public:
    engine::Sprite merchandiseImage;
    // Also the product's key in the save file.
    std::string merchName;
    BrevaneUtils::Boilerplates::Money merchLaunchCost;
    BrevaneUtils::Boilerplates::Money merchUnitCost;
    BrevaneUtils::Boilerplates::Money merchandiseLifetimeSales;
    std::map<Advertise, BrevaneUtils::Boilerplates::Money>
        merchandiseLifetimeAdvertisingInvestments;
    bool isLaunched = false;
    engine::DateTime EndCampaignTimeStamp;
    engine::DateTime StartCampaignTimeStamp;
    float campaignCompletionTime = 0;
    float campaignRemainingTime = 0;
    bool campaignCompleted = false;
    engine::DateTime RadioAdsExitTimeStamp;
    engine::DateTime PrintAdsExitTimeStamp;
    engine::DateTime TVAdsExitTimeStamp;
    engine::DateTime MobileAdsExitTimeStamp;
    engine::DateTime InfluencersAdsExitTimeStamp;
    std::map<Advertise, engine::DateTime> AdvertiseToEndCampaignTimeStampDictionary;
    std::map<Advertise, engine::DateTime> AdvertiseToExitTimeStampDictionary;
    std::map<Advertise, bool> merchAdvertisingCheckList;

    ~Merchandise() override = 0;

    // Integers from the authored human scale, reach 1, every channel unbought.
    void Init();
    bool LaunchMerchandise(Overseer& overseer);
    void CalculateCumulativeAdvertisingPercentage();
    float AdvertisingPercentage() const { return cumulativeMerchAdvertisingPercentage; }
    // What one match would earn at the current fans and reach.
    BrevaneUtils::Boilerplates::Money CalculateProjectedSales() const;

    BrevaneUtils::Boilerplates::Money CalculateReward(Advertise c) const;
    BrevaneUtils::Boilerplates::Money CalculateRewardPerSecond(Advertise c) const;
    BrevaneUtils::Boilerplates::Money CalculateAdvertiseCost(Advertise c) const;
    BrevaneUtils::Boilerplates::Money CalculateProjectedSales(Advertise c) const;
    bool AdvertiseMerchandise(Overseer& overseer, Advertise c);
    void BeginCampaign(Advertise c);
    engine::DateTime GetCampaignEndTimeStampObject(Advertise c) const;
    float GetCampaignRemainingTime(Advertise c) const;
    float GetCampaignRemainingTimeKaMiliseconds(Advertise c) const;
    // Over once now is strictly later than the end time; a channel that never ran is over.
    bool CheckIfCampaignEnded(Advertise c, bool remove);
    void EndCampaign(Advertise c);
    void ResetMerchandiseAdvertisement();

    // Pays every channel for the time away and registers the campaigns still running.
    void ResumeCampaign();
    void CalculateOfflineEarnings(Advertise c);
    bool CheckIfCampaignEndedButExitTimeWasBeforeItEnded(Advertise c) const;
    void SetExitTime(engine::DateTime Val);
    engine::DateTime ExitTime(Advertise c) const;
    // The exit time a save stores for the channel: time the ticker has not paid stays unpaid.
    engine::DateTime ExitTimeToSave(Advertise c) const;
    // Restores a channel from the save file.
    void RestoreChannel(Advertise c, bool bought, engine::DateTime end, engine::DateTime exit);

  private:
    float cumulativeMerchAdvertisingPercentage = 1;
    // Per channel, in memory only: when the campaign began in this run, and up to when it has
    // been paid for time away, so no second is paid twice.
    std::map<Advertise, engine::DateTime> campaignBegan;
    std::map<Advertise, engine::DateTime> paidUntil;

    static mpz_class UserFans();
    static engine::DateTime Now();
    static engine::DateTime Lookup(const std::map<Advertise, engine::DateTime>& map, Advertise c);
    void CapEndTime(Advertise c);
    engine::DateTime PaidUpTo(Advertise c, const CampaignLedger* ledger) const;
};
