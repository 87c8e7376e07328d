/*
 * Turns the club's state after each frame into readings for the ledger, and marks where visits and
 * matches end. Purchases are not announced to it, so care and sponsor money are inferred by
 * comparing this frame with the one before. That makes the order matter: the counters run before
 * the last reading is replaced, and the stadium flag is updated before the reading is taken.
 * Prices and menu totals are refreshed outside the stadium and carried over unchanged inside it.
 */
#include "game/autoplay/BalanceRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/business/BusinessObject.h"
#include "game/economy/BigIntegerMath.h"
#include "game/framework/ScenesManager.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"
#include "game/season/EventManager.h"
#include "game/season/MatchProgressionRelay.h"

#include <algorithm>

using BrevaneUtils::Boilerplates::BigIntegerMath;
using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::System::ScenesManager;

namespace {

// A double holds whole numbers exactly only up to 2^53, so very large sums are rounded in the
// report.
double Amount(const Economy& value) {
    return BigIntegerMath::ToDouble(value.InternalNumber());
}

bool InScene(const char* name) {
    const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == name;
}

// The cheaper of a known price and another; 0 stands for none known.
double Cheaper(double known, double price) {
    // With nothing known, 50 gives 50; a later 30 gives 30, and a later 80 leaves it there.
    return known == 0 ? price : std::min(known, price);
}

// The hub prices a business only once its card is first shown; the price follows from its level.
double BusinessPrice(const BusinessObject& business) {
    BrevaneUtils::Boilerplates::Money price;
    // The level works on both parts: a default of 2 with magnitude 1 at level 3 becomes 6 with
    // magnitude 4 before the conversion.
    price.shortNumber = business.DefaultBusinessLaunchCost.shortNumber * business.BusinessLevel;
    price.magnitude = business.DefaultBusinessLaunchCost.magnitude + business.BusinessLevel;
    price.ConvertFromHumanScale();
    return Amount(price);
}

}  // namespace

void BalanceRecorder::AfterFrame() {
    const Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    const bool nowInMatch = InScene(ScenesManager::STADIUM_SCENE);
    // Entering the stadium closes the visit before this frame is observed, so the first stadium
    // reading falls after the visit's end. The season and match numbers read here are also the
    // ones the match row gets later.
    if (nowInMatch && !inMatch) {
        ReadSeason();
        ledger.EndVisit(season, match);
    }
    if (nowInMatch) {
        // The prize is taken once the match has ended and kept in a field, because it is needed on
        // the frame after the stadium is left.
        if (const EventManager* manager = engine::FindObjectOfType<EventManager>())
            prize = manager->HasMatchEnded() ? Amount(manager->PrizeMoney) : prize;
    }
    // Worked out before inMatch is overwritten, as it needs both the old and the new value.
    const bool leftMatch = inMatch && !nowInMatch;
    inMatch = nowInMatch;
    ledger.Observe(Read(*user));
    if (leftMatch) {
        // The first reading outside the stadium has been observed by now, so the match closes on
        // it. The prize is then cleared for the next match.
        ledger.EndMatch(season, match, prize);
        prize = 0;
    }
}

void BalanceRecorder::Finish() {
    ReadSeason();
    ledger.EndVisit(season, match);
}

void BalanceRecorder::ReadSeason() {
    // Without a relay the numbers last read stay in use.
    if (const MatchProgressionRelay* relay = MatchProgressionRelay::Instance()) {
        season = relay->SeasonNo;
        match = relay->MatchNo;
    }
}

ClubReading BalanceRecorder::Read(const Overseer& user) {
    // Starting from the last reading keeps the menu figures that are not read again during a
    // match.
    ClubReading reading = last;
    reading.seconds = engine::Time::realtimeSinceStartupAsDouble();
    reading.money = Amount(user.money);
    reading.fans = Amount(user.fanFollowers);
    reading.inMatch = inMatch;
    reading.xiValue = 0;
    if (user.assignedTeam) {
        for (const Player* player : user.assignedTeam->playingXI)
            reading.xiValue += Amount(player->playerMoney);
    }
    // The first reading has nothing before it to compare with, so counting starts with the second.
    if (started && !inMatch) {
        CountCare(user, reading.money);
        CountSponsor(user, reading.money);
    }
    reading.careBought = careBought;
    reading.sponsorsSigned = sponsorsSigned;
    if (!inMatch)
        ReadMenu(user, reading);
    started = true;
    last = reading;
    return reading;
}

void BalanceRecorder::ReadMenu(const Overseer& user, ClubReading& reading) {
    reading.cheapest = 0;
    reading.productsLaunched = 0;
    reading.campaignsInvested = 0;
    reading.careForTeam = 0;
    // Uses the prices CountCare has just stored for this frame, so it must run after it.
    for (const auto& [player, prices] : care)
        reading.careForTeam += prices.boost;
    if (user.merchandiseManager) {
        for (const Merchandise* product : user.merchandiseManager->entireMerchandiseList) {
            for (const auto& [channel, invested] :
                 product->merchandiseLifetimeAdvertisingInvestments) {
                reading.campaignsInvested += Amount(invested);
                // A campaign with money already in it is not a candidate for the cheapest next
                // purchase, nor is one for a product not yet launched.
                if (product->isLaunched && invested.InternalNumber() == 0)
                    reading.cheapest =
                        Cheaper(reading.cheapest, Amount(product->CalculateAdvertiseCost(channel)));
            }
            if (product->isLaunched)
                reading.productsLaunched += Amount(product->merchLaunchCost);
            else
                reading.cheapest = Cheaper(reading.cheapest, Amount(product->merchLaunchCost));
        }
    }
    const std::vector<BusinessObject*> businesses =
        engine::Engine::FindObjectsOfType<BusinessObject>(true);
    // Business objects may be absent on this frame; the launched total from the last reading then
    // stands instead of dropping to 0.
    if (!businesses.empty())
        reading.businessesLaunched = 0;
    for (const BusinessObject* business : businesses) {
        const double price = BusinessPrice(*business);
        if (business->IsLaunched())
            reading.businessesLaunched += price;
        else
            reading.cheapest = Cheaper(reading.cheapest, price);
    }
    if (const AdCampaignRewardHandler* ticker = AdCampaignRewardHandler::Instance())
        reading.campaignsPerSecond = Amount(ticker->RewardPerSecond);
}

// Care is paid straight from the money: a player who is better than a frame ago while the money
// fell was cared for at the price he showed then. The ads' free care leaves the money alone.
void BalanceRecorder::CountCare(const Overseer& user, double money) {
    if (!user.assignedTeam)
        return;
    const bool paid = money < last.money;
    std::map<const Player*, CarePrices> now;
    for (const Player* player : user.assignedTeam->playingXI) {
        CarePrices prices{player->playerCurrentConfidence, static_cast<int>(player->injuryLevel),
                          Amount(player->CalculateConfidenceBoostCost()),
                          Amount(player->CalculateInjuryTreatmentCost())};
        // A player new to the XI has no earlier prices and is only recorded. For one whose
        // confidence rises from 40 to 60 while the money falls, the boost price stored last frame
        // is added, since the price after the boost may differ.
        auto before = care.find(player);
        if (paid && before != care.end()) {
            if (prices.injury < before->second.injury)
                careBought += before->second.treatment;
            if (prices.confidence > before->second.confidence)
                careBought += before->second.boost;
        }
        now[player] = prices;
    }
    // Replacing the map drops players who have left the XI, so no stale pointer is kept as a key.
    care = std::move(now);
}

// A sponsor pays once when signed: the first one on the first run, then one each season.
void BalanceRecorder::CountSponsor(const Overseer& user, double money) {
    const int reselect = engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ReselectSponsor, 0);
    // Signing the same sponsor again leaves the pointer unchanged, so the reselect flag going from
    // 1 to 0 counts as a signing too.
    const bool signedNow =
        user.sponsor && (user.sponsor != sponsor || (reselectSponsor == 1 && reselect == 0));
    if (signedNow) {
        const double paid = Amount(user.sponsor->sponsorMoney);
        // A saved club's sponsor looks new the first time, but the money does not rise with it.
        // With a sponsor paying 1000, going from 500 to 1500 counts and staying at 500 does not.
        if (money - last.money >= paid)
            sponsorsSigned += paid;
    }
    sponsor = user.sponsor;
    reselectSponsor = reselect;
}
