// A product's launch, reach and sales, its campaigns per channel and their earnings for time away.
#include "game/roster/Merchandise.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/roster/CampaignLedger.h"
#include "game/roster/OfflineSettlement.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

#include <algorithm>

using BrevaneUtils::Boilerplates::Money;
using engine::DateTime;
using engine::Log;

namespace {

constexpr int PERCENT = 100;
// A campaign's cost is this share, in percent, of its whole reward.
constexpr uint32_t COST_SHARE_PERCENT = 30;

// Converting a negative float to an unsigned integer is undefined, so negatives become 0 first.
// The fraction is dropped: 2.9 gives 2.
uint32_t Whole(float percentage) {
    return static_cast<uint32_t>(std::max(0.0f, percentage));
}

Money Make(const mpz_class& value) {
    Money money;
    money.AddToEconomy(value);
    return money;
}

template <typename Fn>
void ForEachChannel(Fn fn) {
    for (int i = 0; i < AdvertiseHelper::CHANNEL_COUNT; ++i)
        fn(static_cast<Advertise>(i));
}

}  // namespace

Merchandise::~Merchandise() = default;

// Gives every channel an entry in each of the public maps, so that later walks over the checklist
// see all five. The default end time counts as long past, which makes an unused channel read as
// over.
void Merchandise::Init() {
    merchLaunchCost.ConvertFromHumanScale();
    merchUnitCost.ConvertFromHumanScale();
    cumulativeMerchAdvertisingPercentage = 1;
    merchAdvertisingCheckList.clear();
    merchandiseLifetimeAdvertisingInvestments.clear();
    AdvertiseToEndCampaignTimeStampDictionary.clear();
    ForEachChannel([this](Advertise c) {
        merchAdvertisingCheckList[c] = false;
        merchandiseLifetimeAdvertisingInvestments.emplace(c, Money());
        AdvertiseToEndCampaignTimeStampDictionary[c] = DateTime();
    });
    // The map is a copy of the five fields, not a view of them. ExitTime reads only the map, so a
    // later change to a field alone has no effect until Init runs again.
    AdvertiseToExitTimeStampDictionary = {{Advertise::RadioAds, RadioAdsExitTimeStamp},
                                          {Advertise::PrintMedia, PrintAdsExitTimeStamp},
                                          {Advertise::TVAds, TVAdsExitTimeStamp},
                                          {Advertise::MobileAds, MobileAdsExitTimeStamp},
                                          {Advertise::Celebs, InfluencersAdsExitTimeStamp}};
}

bool Merchandise::LaunchMerchandise(Overseer& overseer) {
    // When this test holds, no money is taken and the launch flag keeps its value.
    if (overseer.money.IsValueGreater(merchLaunchCost))
        return false;
    isLaunched = overseer.SubtractFromOverseerMoney(merchLaunchCost);
    return isLaunched;
}

void Merchandise::CalculateCumulativeAdvertisingPercentage() {
    // The sum is rebuilt from the checklist each time rather than adjusted, so ending a channel
    // needs no subtraction. With RadioAds and TVAds bought the reach is 1 + 2 + 10 = 13 percent.
    float reach = 1;
    for (const auto& [channel, bought] : merchAdvertisingCheckList) {
        if (bought)
            reach += AdvertiseHelper::GetIncreasePercentage(channel);
    }
    cumulativeMerchAdvertisingPercentage = reach;
}

Money Merchandise::CalculateProjectedSales() const {
    // Multiplying before dividing keeps precision, and the division drops any part of a unit
    // before the price is applied: 1,050 fans at reach 13 give 13,650 / 100 = 136 units.
    mpz_class units = UserFans() * Whole(cumulativeMerchAdvertisingPercentage) / PERCENT;
    return Make(merchUnitCost.InternalNumber() * units);
}

Money Merchandise::CalculateReward(Advertise c) const {
    // The division by 100 waits until the seconds are multiplied in, or small fan counts would
    // earn nothing. With 30 fans, RadioAds gives 30 * 2 * 150 / 100 = 90 units, while dividing
    // first would give 0.
    mpz_class q = UserFans() * Whole(AdvertiseHelper::GetIncreasePercentage(c));
    q *= AdvertiseHelper::GetCampaignEndTime(c);
    q /= PERCENT;
    return Make(merchUnitCost.InternalNumber() * q);
}

Money Merchandise::CalculateRewardPerSecond(Advertise c) const {
    // Integer division drops the remainder, so the seconds may add up to slightly less than the
    // whole reward. A reward of 15,000 over 150 seconds pays 100 each second. No channel has a
    // length of 0, so the divisor is never zero.
    return Make(CalculateReward(c).InternalNumber() / AdvertiseHelper::GetCampaignEndTime(c));
}

Money Merchandise::CalculateAdvertiseCost(Advertise c) const {
    // Dividing first makes the cost a multiple of 30: a reward of 15,000 costs 150 * 30 = 4,500,
    // and a reward below 100 costs nothing.
    return Make(CalculateReward(c).InternalNumber() / PERCENT * COST_SHARE_PERCENT);
}

Money Merchandise::CalculateProjectedSales(Advertise c) const {
    mpz_class units = UserFans() * Whole(AdvertiseHelper::GetIncreasePercentage(c)) / PERCENT;
    return Make(merchUnitCost.InternalNumber() * units);
}

// Pays for the channel and marks it bought, but sets no end time and tells the ledger nothing;
// BeginCampaign does both.
bool Merchandise::AdvertiseMerchandise(Overseer& overseer, Advertise c) {
    Money cost = CalculateAdvertiseCost(c);
    if (overseer.money.IsValueGreater(cost))
        return false;
    merchAdvertisingCheckList[c] = overseer.SubtractFromOverseerMoney(cost);
    CalculateCumulativeAdvertisingPercentage();
    merchandiseLifetimeAdvertisingInvestments[c].AddToEconomy(cost);
    return merchAdvertisingCheckList[c];
}

void Merchandise::BeginCampaign(Advertise c) {
    // The clock is read once, so the end, the start and the paid mark all count from the same
    // instant.
    const DateTime now = Now();
    const DateTime end = now.AddSeconds(AdvertiseHelper::GetCampaignEndTime(c));
    AdvertiseToEndCampaignTimeStampDictionary[c] = end;
    // Earnings for time away start from here, never from an older exit time.
    campaignBegan[c] = now;
    paidUntil[c] = now;
    // The ledger receives the rate worked out from the fans at this moment. With no ledger alive
    // the campaign still gets its end time and its mark in the checklist.
    if (CampaignLedger* ledger = CampaignLedger::Find())
        ledger->UpdateRewardPerSecondAndFinalTimeStamp(CalculateRewardPerSecond(c), true, end, c,
                                                       this);
    merchAdvertisingCheckList[c] = true;
    Log::Debug("Mode: " + AdvertiseHelper::ToString(c) +
               ", ST:" + StartCampaignTimeStamp.ToString() + ", ET:" + end.ToString() +
               ", CRT:" + ExitTime(c).ToString() + ", timeToAdd " +
               std::to_string(AdvertiseHelper::GetCampaignEndTime(c)));
}

DateTime Merchandise::GetCampaignEndTimeStampObject(Advertise c) const {
    return Lookup(AdvertiseToEndCampaignTimeStampDictionary, c);
}

float Merchandise::GetCampaignRemainingTime(Advertise c) const {
    const engine::TimeSpan left = GetCampaignEndTimeStampObject(c) - Now();
    // Integer division of the ticks cuts to whole seconds, and the result turns negative once the
    // end has passed by a second or more.
    return static_cast<float>(left.Ticks() / engine::TimeSpan::TICKS_PER_SECOND);
}

float Merchandise::GetCampaignRemainingTimeKaMiliseconds(Advertise c) const {
    return static_cast<float>((GetCampaignEndTimeStampObject(c) - Now()).Milliseconds());
}

// With remove set, a campaign that is over is also taken off the ledger. The checklist is left
// alone either way, so a caller that wants the channel free must clear it.
bool Merchandise::CheckIfCampaignEnded(Advertise c, bool remove) {
    const bool ended = Now() > GetCampaignEndTimeStampObject(c);
    if (ended && remove) {
        Log::Debug("Removing " + merchName + " for " + AdvertiseHelper::ToString(c));
        // Only a campaign the ticker still counts is subtracted, once.
        if (CampaignLedger* ledger = CampaignLedger::Find())
            ledger->RemoveCampaign(c, this, CalculateRewardPerSecond(c));
    }
    return ended;
}

// Clears only the mark. The end time, the ledger and the computed reach stay as they are.
void Merchandise::EndCampaign(Advertise c) {
    merchAdvertisingCheckList[c] = false;
}

void Merchandise::ResetMerchandiseAdvertisement() {
    ForEachChannel([this](Advertise c) {
        if (CheckIfCampaignEnded(c, true))
            merchAdvertisingCheckList[c] = false;
    });
}

void Merchandise::ResumeCampaign() {
    ForEachChannel([this](Advertise c) {
        // This leaves the lambda, not the method, so the walk goes on with the next channel.
        if (!merchAdvertisingCheckList[c])
            return;
        // The end must be capped first, because both the check and the settlement below read it.
        CapEndTime(c);
        if (CheckIfCampaignEndedButExitTimeWasBeforeItEnded(c)) {
            Log::Debug(merchName + ": " + CalculateRewardPerSecond(c).GetFormattedString());
            CalculateOfflineEarnings(c);
        }
    });
}

void Merchandise::CapEndTime(Advertise c) {
    // A channel that was not begun in this run has no entry in campaignBegan and passes the
    // default time as its start.
    AdvertiseToEndCampaignTimeStampDictionary[c] =
        OfflineSettlement::CappedEnd(GetCampaignEndTimeStampObject(c), Lookup(campaignBegan, c),
                                     ExitTime(c), Now(), AdvertiseHelper::GetCampaignEndTime(c));
}

void Merchandise::CalculateOfflineEarnings(Advertise c) {
    CampaignLedger* ledger = CampaignLedger::Find();
    const DateTime now = Now();
    const DateTime paid = PaidUpTo(c, ledger);
    // The paid mark goes in along with the exit and end times, so that a second resume does not
    // pay the same stretch again.
    const int64_t seconds =
        OfflineSettlement::SecondsToPay(ExitTime(c), GetCampaignEndTimeStampObject(c), now, paid);
    Money earnings = CalculateRewardPerSecond(c);
    // The count must not be negative here, since the cast would turn -1 into an enormous factor.
    earnings.MultiplyEconomy(static_cast<uint64_t>(seconds));
    // The mark moves by the whole seconds paid, not to now, so a leftover fraction of a second
    // still counts at the next settlement.
    if (seconds > 0)
        paidUntil[c] = paid.AddSeconds(static_cast<double>(seconds));
    Log::Debug("Offline Earnings: " + earnings.GetFormattedString() + " for " +
               std::to_string(seconds) + " seconds");
    if (!ledger)
        return;
    ledger->AddToOfflineEarnings(earnings);
    // Only a campaign that is still running goes back on the ledger, with its capped end time; for
    // one that is over, the amount just added settles it.
    if (!CheckIfCampaignEnded(c, false)) {
        Log::Debug("Updating RPS with " + merchName + " ");
        ledger->UpdateRewardPerSecondAndFinalTimeStamp(CalculateRewardPerSecond(c), true,
                                                       GetCampaignEndTimeStampObject(c), c, this);
    }
}

// Takes the latest of the channel's own mark, the ledger's and the exit time. With marks at
// 10:00:00 and 10:00:40 and an exit at 10:00:30, payment resumes from 10:00:40.
DateTime Merchandise::PaidUpTo(Advertise c, const CampaignLedger* ledger) const {
    DateTime paid = Lookup(paidUntil, c);
    if (ledger)
        paid = std::max(paid, ledger->TicksPaidUntil());
    return std::max(paid, ExitTime(c));
}

// Also true for a campaign still running, so it really tells whether the time away may have earned
// something. With an exit at 12:00 and now 13:00, an end at 12:01 gives true and an end at 11:59
// gives false.
bool Merchandise::CheckIfCampaignEndedButExitTimeWasBeforeItEnded(Advertise c) const {
    const DateTime end = GetCampaignEndTimeStampObject(c);
    if (!(Now() > end))
        return true;
    return end > ExitTime(c);
}

// Fields and map are written together, because ExitTime reads the map while Init rebuilds the map
// from the fields.
void Merchandise::SetExitTime(DateTime Val) {
    RadioAdsExitTimeStamp = Val;
    PrintAdsExitTimeStamp = Val;
    TVAdsExitTimeStamp = Val;
    MobileAdsExitTimeStamp = Val;
    InfluencersAdsExitTimeStamp = Val;
    ForEachChannel([this, Val](Advertise c) { AdvertiseToExitTimeStampDictionary[c] = Val; });
}

DateTime Merchandise::ExitTime(Advertise c) const {
    return Lookup(AdvertiseToExitTimeStampDictionary, c);
}

// Without a ticker nothing pays as it runs, so there is nothing to leave unpaid either.
DateTime Merchandise::ExitTimeToSave(Advertise c) const {
    const CampaignLedger* ledger = CampaignLedger::Find();
    if (!ledger)
        return Now();
    return OfflineSettlement::ExitToStore(Now(), ledger->IsTicking(), PaidUpTo(c, ledger));
}

// Writes the maps only. The caller must recompute the reach afterwards, and the ledger hears of
// the campaign when ResumeCampaign runs.
void Merchandise::RestoreChannel(Advertise c, bool bought, DateTime end, DateTime exit) {
    merchAdvertisingCheckList[c] = bought;
    AdvertiseToEndCampaignTimeStampDictionary[c] = end;
    AdvertiseToExitTimeStampDictionary[c] = exit;
}

// Without a user overseer there are no fans, so rewards, costs and projected sales all come out as
// zero.
mpz_class Merchandise::UserFans() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user ? user->fanFollowers.InternalNumber() : mpz_class(0);
}

DateTime Merchandise::Now() {
    return engine::Clock::Current().Now();
}

// Uses find because indexing would insert an entry and cannot be done on a const map. A missing
// channel reads as the default time, which loses against later times in PaidUpTo.
DateTime Merchandise::Lookup(const std::map<Advertise, DateTime>& map, Advertise c) {
    const auto found = map.find(c);
    return found == map.end() ? DateTime() : found->second;
}
