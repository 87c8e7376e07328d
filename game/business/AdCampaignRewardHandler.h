// Pays the running campaigns ten times a second while the menu is open, and settles what they
// earned while the club was away in a "WELCOME BACK!" dialog.
#pragma once

#include "engine/core/Event.h"
#include "engine/time/DateTime.h"
#include "game/business/AdAndMerchHolder.h"
#include "game/economy/Money.h"
#include "game/framework/Singleton.h"
#include "game/roster/CampaignLedger.h"

#include <unordered_set>

class AdCampaignRewardHandler
    : public BrevaneUtils::Boilerplates::Singleton<AdCampaignRewardHandler>,
      public CampaignLedger {
  public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* SIMULATION_SCENE = "Simulation";
    static constexpr double TICK_SECONDS = 0.1;
    static constexpr uint32_t TICKS_PER_SECOND = 10;

    bool startUpdateCycle = false;
    BrevaneUtils::Boilerplates::Money RewardPerSecond;
    BrevaneUtils::Boilerplates::Money RewardPerMiliSecond;
    BrevaneUtils::Boilerplates::Money OfflineEarnings;
    // The latest end of any campaign registered since the start; ticks pay only before it.
    engine::DateTime FinalTimeStamp;
    engine::Event<> tickUpdate;

    void UpdateRewardPerSecondAndFinalTimeStamp(const BrevaneUtils::Boilerplates::Money& money,
                                                bool Add, engine::DateTime newFinalTimeStamp,
                                                Advertise advertise, Merchandise* merch) override;
    // Never below zero.
    void RemoveRewardPerSecond(const BrevaneUtils::Boilerplates::Money& money);
    // Drops a registered campaign and its reward per second; false, changing nothing, when it is
    // not registered (so a campaign that ended long ago is not subtracted again).
    bool RemoveCampaign(Advertise advertise, Merchandise* merch,
                        const BrevaneUtils::Boilerplates::Money& money) override;
    void CheckValidity();
    // On every arrival in the menu and on resume there: starts the ticker and settles the time
    // away.
    void InitiateProcess() override;
    // On pause in the menu, before the save: pays what is still uncollected and stamps the exit.
    void SetExitTimeStamps() override;
    void AddToOfflineEarnings(const BrevaneUtils::Boilerplates::Money& earnings) override;
    void UserForgotToCollectOfflineEarning();

    void Update() override;
    // One tick of the frame step at that moment.
    void Tick(engine::DateTime now);

    int ActiveCampaignCount() const { return static_cast<int>(ActiveCampaignList.size()); }
    // The wall-clock moment of the last tick that paid: time before it is already paid.
    engine::DateTime TicksPaidUntil() const override { return ticksPaidUntil; }
    const BrevaneUtils::Boilerplates::Money& Uncollected() const override {
        return OfflineEarnings;
    }
    bool IsTicking() const override { return startUpdateCycle && IsMenuActive(); }

  private:
    double lastTime = 0;
    std::unordered_set<AdAndMerchHolder, AdAndMerchHolderComparer, AdAndMerchHolderComparer>
        ActiveCampaignList;
    // No registered campaign ends before this, so a tick need not look for ended ones.
    engine::DateTime earliestEnd = engine::DateTime::MaxValue;
    engine::DateTime ticksPaidUntil;

    void CheckValidity(engine::DateTime now);
    void ForgetCampaigns();
    void PayTick();
    void OfferWelcomeBack();
    static bool RewardedAdAvailable();
    static bool IsMenuActive();
};
