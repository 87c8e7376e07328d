// The earnings ticker, the running set of campaigns and the settlement of time away.
#include "game/business/AdCampaignRewardHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "game/business/UIOverseerEngine.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/PopupController.h"

#include <vector>

using BrevaneUtils::Boilerplates::Money;
using engine::DateTime;
using engine::Log;

namespace {

const std::vector<Merchandise*>* UserMerchandise() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user || !user->merchandiseManager)
        return nullptr;
    return &user->merchandiseManager->entireMerchandiseList;
}

// The popup pays the earnings, now or from its close buttons later; they are forgotten then.
void ForgetWhenPaid(PopupController& popup, AdCampaignRewardHandler& handler) {
    // The weak reference covers a handler destroyed before the popup pays. Removing before adding
    // keeps one subscription however often this runs.
    engine::Ref<AdCampaignRewardHandler> self(&handler);
    popup.offlineEarningPaid.Remove(&handler);
    popup.offlineEarningPaid.Add(&handler, [self] {
        if (self)
            self->OfflineEarnings.SetToZero();
    });
}

}  // namespace

void AdCampaignRewardHandler::UpdateRewardPerSecondAndFinalTimeStamp(const Money& money, bool Add,
                                                                     DateTime newFinalTimeStamp,
                                                                     Advertise advertise,
                                                                     Merchandise* merch) {
    // Two bounds are kept over the campaigns: the latest end, until which Tick pays, and the
    // earliest, before which CheckValidity need not scan. With ends at 10:05 and 10:20, ticks pay
    // until 10:20 and the first scan comes after 10:05.
    if (newFinalTimeStamp > FinalTimeStamp)
        FinalTimeStamp = newFinalTimeStamp;
    if (Add)
        RewardPerSecond.AddToEconomy(money);
    else
        RewardPerSecond.SubtractFromEconomy(money);
    earliestEnd = std::min(earliestEnd, newFinalTimeStamp);
    if (ActiveCampaignList.insert({advertise, merch}).second)
        Log::Debug("Added " + AdvertiseHelper::ToString(advertise) + " ofr " +
                   (merch ? merch->merchName : ""));
}

void AdCampaignRewardHandler::RemoveRewardPerSecond(const Money& money) {
    RewardPerSecond.SubtractFromEconomy(money);
}

// The money is taken off the total only if the campaign was in the set, so removing one twice does
// not subtract twice. earliestEnd is left alone; at worst it causes one scan that finds nothing.
bool AdCampaignRewardHandler::RemoveCampaign(Advertise advertise, Merchandise* merch,
                                             const Money& money) {
    if (ActiveCampaignList.erase({advertise, merch}) == 0)
        return false;
    RemoveRewardPerSecond(money);
    return true;
}

void AdCampaignRewardHandler::CheckValidity() {
    CheckValidity(engine::Clock::Current().Now());
}

void AdCampaignRewardHandler::CheckValidity(DateTime now) {
    // Most ticks end here without touching the set. The comparison is strict, so a campaign still
    // runs at the very moment of its end.
    if (!(now > earliestEnd))
        return;
    // Rebuilt from the survivors during the scan. With ends at 10:00 and 10:05, a check at 10:01
    // removes the first and leaves 10:05; an emptied set leaves the maximum, which stops further
    // scans.
    earliestEnd = DateTime::MaxValue;
    for (auto it = ActiveCampaignList.begin(); it != ActiveCampaignList.end();) {
        const DateTime end = it->merch->GetCampaignEndTimeStampObject(it->ad);
        if (!(now > end)) {
            earliestEnd = std::min(earliestEnd, end);
            ++it;
            continue;
        }
        Log::Debug("REMOVing " + AdvertiseHelper::ToString(it->ad) + " for " +
                   it->merch->merchName + " ");
        // The rate is calculated again, not stored, so it must still equal what was added for this
        // campaign or the total drifts.
        RemoveRewardPerSecond(it->merch->CalculateRewardPerSecond(it->ad));
        it = ActiveCampaignList.erase(it);
    }
}

void AdCampaignRewardHandler::Update() {
    if (!startUpdateCycle || engine::Time::realtimeSinceStartupAsDouble() <= lastTime ||
        !IsMenuActive()) {
        return;
    }
    // Advances by one tick rather than to the present, so a late frame loses no time: each Update
    // pays one overdue tick until lastTime has caught up. Outside the allowed scenes lastTime
    // stands still.
    lastTime += TICK_SECONDS;
    Tick(engine::Clock::Current().Now());
}

void AdCampaignRewardHandler::Tick(DateTime now) {
    if (!tickUpdate.Empty())
        tickUpdate.Invoke();
    // Ended campaigns leave the total before this tick is paid. Once the latest end has passed
    // nothing is paid at all.
    CheckValidity(now);
    if (!(FinalTimeStamp > now))
        return;
    PayTick();
    ticksPaidUntil = now;
}

void AdCampaignRewardHandler::PayTick() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    // Holds one tick's share despite its name. It is worked out on a separate amount so that the
    // division does not touch RewardPerSecond, which the next tick needs whole.
    RewardPerMiliSecond.SetToZero();
    RewardPerMiliSecond.AddToEconomy(RewardPerSecond);
    RewardPerMiliSecond.DivideEconomy(TICKS_PER_SECOND);
    user->money.AddToEconomy(RewardPerMiliSecond);
    user->money.ConvertToHumanScale();
    if (UIOverseerEngine* club = UIOverseerEngine::Instance())
        club->DisplayTopBarData();
}

// The set and the latest end are rebuilt with the total, so a campaign that ended while the
// club was away is neither kept nor subtracted from a total that never held it.
void AdCampaignRewardHandler::ForgetCampaigns() {
    ActiveCampaignList.clear();
    // A default time lies before any present one, so Tick pays nothing until a campaign is
    // registered again, and the maximum below keeps CheckValidity from scanning an empty set.
    FinalTimeStamp = DateTime();
    earliestEnd = DateTime::MaxValue;
}

// Everything is zeroed before the products resume, because resuming builds the total and the
// offline earnings anew; clearing afterwards would lose them, and not clearing would count them
// twice on a second call.
void AdCampaignRewardHandler::InitiateProcess() {
    OfflineEarnings.SetToZero();
    RewardPerSecond.SetToZero();
    startUpdateCycle = true;
    ForgetCampaigns();
    // The settlement pays the time away; the ticker must not catch up on it as well.
    lastTime = engine::Time::realtimeSinceStartupAsDouble();
    if (const std::vector<Merchandise*>* products = UserMerchandise()) {
        for (Merchandise* product : *products)
            product->ResumeCampaign();
    }
    if (OfflineEarnings.InternalNumber() == 0)
        return;
    OfferWelcomeBack();
}

void AdCampaignRewardHandler::OfferWelcomeBack() {
    PopupController* popup = PopupController::Instance();
    // Outside the menu (a quit in the stadium settles there) no dialog can ask.
    if (!popup) {
        Log::Debug("No popup for the offline earnings; paying them at once");
        UserForgotToCollectOfflineEarning();
        return;
    }
    // Subscribed before the buttons are set up, so the earnings are already due to be forgotten
    // whichever button pays them.
    ForgetWhenPaid(*popup, *this);
    const bool adAvailable = RewardedAdAvailable();
    if (adAvailable) {
        popup->SetUpWatchAdsButtonForDoubleReward(OfflineEarnings);
        popup->SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(OfflineEarnings);
    } else {
        popup->SetUpNoAdAvailableCloseDialogBoxButtonForOfflineEarning(OfflineEarnings);
    }
    popup->DisplayDialogMessage("While you were gone, you earned!:\n\n$<size=+10>" +
                                    OfflineEarnings.GetFormattedStringLongForm(0),
                                false, "WELCOME BACK!", 0, adAvailable, true, !adAvailable);
}

bool AdCampaignRewardHandler::RewardedAdAvailable() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardedAdAvailable();
}

void AdCampaignRewardHandler::SetExitTimeStamps() {
    // Uncollected earnings are settled before the products are stamped. The time is read once, so
    // all products share the same exit moment.
    UserForgotToCollectOfflineEarning();
    const DateTime now = engine::Clock::Current().Now();
    if (const std::vector<Merchandise*>* products = UserMerchandise()) {
        for (Merchandise* product : *products)
            product->SetExitTime(now);
    }
}

void AdCampaignRewardHandler::AddToOfflineEarnings(const Money& earnings) {
    OfflineEarnings.AddToEconomy(earnings);
}

void AdCampaignRewardHandler::UserForgotToCollectOfflineEarning() {
    // Makes repeated calls harmless: once the earnings have been paid and zeroed, there is nothing
    // left to give.
    if (OfflineEarnings.InternalNumber() <= 0)
        return;
    PopupController* popup = PopupController::Instance();
    if (!popup) {
        // Without a popup the money goes straight to the user and is zeroed here, as no paid event
        // will come to do it.
        if (Overseer* user = OverseerManager::UserOverseer())
            user->AddToOverseerMoney(OfflineEarnings);
        OfflineEarnings.SetToZero();
        return;
    }
    // The subscription must precede the payment, since its event is what zeroes the earnings on
    // this path.
    ForgetWhenPaid(*popup, *this);
    popup->GiveOfflineEarning(OfflineEarnings);
    popup->SafelyCloseDialogBoxBecauseWeAutoCollectOfflineEarning();
}

// The simulation is opened from the menu and leads back to it, so campaigns pay on there too.
bool AdCampaignRewardHandler::IsMenuActive() {
    const engine::Scene* active = engine::Engine::Scenes().GetActiveScene();
    return active && (active->name() == MENU_SCENE || active->name() == SIMULATION_SCENE);
}
