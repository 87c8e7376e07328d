/*
 * Keeps two lines of text on the hub current while the component is enabled: campaign income, and
 * the cheapest thing still to buy. Refresh collects the club's open offers afresh each time and
 * passes them with the club's money to the line builders, which hold no state. Enabling refreshes
 * at once and then listens to the reward ticker's event; disabling stops listening. Without a
 * ticker the lines are drawn only on enabling.
 */
#include "game/business/HubEconomyController.h"

#include "engine/core/Engine.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/business/BusinessObject.h"
#include "game/roster/AdvertiseHelper.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

#include <algorithm>

using BrevaneUtils::Boilerplates::Money;

namespace {

// Gives callers a Money of their own to format or subtract from, as their sources are const or
// belong to game objects.
Money Copy(const Money& value) {
    Money copy;
    value.DeepCopyTo(copy);
    return copy;
}

}  // namespace

std::string HubEconomyController::IncomeLine(const Money& perSecond) {
    if (perSecond.InternalNumber() <= 0)
        return "No campaign running: start one on the ADS tab";
    Money shown = Copy(perSecond);
    return "Campaigns earn $" + shown.GetFormattedString() + " a second";
}

std::string HubEconomyController::NextLine(const std::vector<Offer>& offers, const Money& money) {
    const auto cheapest =
        std::min_element(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
            // Among equal costs the first offer wins, so the order in which OffersOf adds them
            // decides ties.
            return a.cost.InternalNumber() < b.cost.InternalNumber();
        });
    if (cheapest == offers.end())
        return "You own everything on sale";
    Money cost = Copy(cheapest->cost);
    const std::string price = "$" + cost.GetFormattedString();
    // As used here, the call is true when the money exceeds the cost. Equal amounts fall through
    // to the "Next" line with nothing missing.
    if (cost.IsValueGreater(money))
        return "You can afford: " + cheapest->name + " for " + price;
    Money missing = Copy(cost);
    // The money is at most the cost here, so the difference cannot be negative.
    missing.SubtractFromEconomy(money.InternalNumber());
    return "Next: " + cheapest->name + " for " + price + ", $" + missing.GetFormattedString() +
           " to go";
}

std::vector<HubEconomyController::Offer> HubEconomyController::OffersOf(const Overseer& club) {
    std::vector<Offer> offers;
    for (const BusinessObject* business : engine::Engine::FindObjectsOfType<BusinessObject>(true)) {
        // A business works out its launch cost when its card is enabled. Until then the cost may
        // still be zero, and without this test such a card would win as the cheapest offer.
        if (!business->IsLaunched() && business->BusinessLaunchCost.InternalNumber() > 0)
            offers.push_back({business->BusinessName, Copy(business->BusinessLaunchCost)});
    }
    if (!club.merchandiseManager)
        return offers;
    for (const Merchandise* product : club.merchandiseManager->entireMerchandiseList) {
        if (!product->isLaunched) {
            offers.push_back({product->merchName, Copy(product->merchLaunchCost)});
            // A product that is not launched offers only its launch; its channels join the list
            // afterwards.
            continue;
        }
        for (const auto& [channel, running] : product->merchAdvertisingCheckList) {
            if (!running)
                offers.push_back({AdvertiseHelper::ToString(channel) + " for " + product->merchName,
                                  product->CalculateAdvertiseCost(channel)});
        }
    }
    return offers;
}

void HubEconomyController::Refresh() {
    const Overseer* club = OverseerManager::UserOverseer();
    if (!club)
        return;
    const AdCampaignRewardHandler* ticker = AdCampaignRewardHandler::Instance();
    // Stands in for the rate when there is no ticker, so the income line says that no campaign is
    // running.
    const Money none;
    if (incomeText)
        incomeText->text = IncomeLine(ticker ? ticker->RewardPerSecond : none);
    if (nextText)
        nextText->text = NextLine(OffersOf(*club), club->money);
}

void HubEconomyController::OnEnable() {
    Refresh();
    if (AdCampaignRewardHandler* ticker = AdCampaignRewardHandler::Instance()) {
        ticker->tickUpdate.Add(this, [this] {
            // The count carries on across disabling and enabling, so the first refresh by tick
            // comes after one to five ticks.
            if (++ticks % TICKS_PER_REFRESH == 0)
                Refresh();
        });
    }
}

// The listener captures this component, so it must not stay registered once the component is
// disabled.
void HubEconomyController::OnDisable() {
    if (AdCampaignRewardHandler* ticker = AdCampaignRewardHandler::Instance())
        ticker->tickUpdate.Remove(this);
}
