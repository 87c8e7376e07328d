// The first run's purchases replayed on the authored data, cheapest player first.
#include "game/business/FirstRunPlayability.h"

#include "game/business/BusinessObjectCatalogue.h"
#include "game/roster/Merchandise.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"

#include <algorithm>
#include <optional>
#include <vector>

using BrevaneUtils::Boilerplates::Money;

namespace {

// Converts a copy, because the conversion changes the object it is called on and the authored
// amount must stay in human scale for later readers.
mpz_class Amount(const BrevaneUtils::Boilerplates::Economy& humanScale) {
    Money copy;
    humanScale.DeepCopyTo(copy);
    copy.ConvertFromHumanScale();
    return copy.InternalNumber();
}

// A business's level raises its price as the business screen does.
mpz_class BusinessPrice(const BusinessDef& def) {
    // Keep this in step with BusinessObject::LevelToCostConversion, or the check would judge a
    // price the player never sees. A base of shortNumber 2 and magnitude 1 at level 3 becomes 6
    // and magnitude 4.
    Money price;
    price.shortNumber = def.DefaultBusinessLaunchCost.shortNumber * def.BusinessLevel;
    price.magnitude = def.DefaultBusinessLaunchCost.magnitude + def.BusinessLevel;
    price.ConvertFromHumanScale();
    return price.InternalNumber();
}

// An empty list gives no value rather than zero, so the caller can tell "nothing to buy" from a
// price of zero.
template <typename List, typename PriceOf>
std::optional<mpz_class> Cheapest(const List& list, PriceOf priceOf) {
    std::optional<mpz_class> cheapest;
    for (const auto& item : list) {
        const mpz_class price = priceOf(item);
        cheapest = cheapest ? std::min(*cheapest, price) : price;
    }
    return cheapest;
}

// The amount is already a full number, so it is added to a fresh Money and not converted from
// human scale.
std::string Shown(const mpz_class& amount) {
    Money money;
    money.AddToEconomy(amount);
    return money.GetFormattedString();
}

// The player must be non-const: the cost is recalculated on the player itself before it is read,
// so running the check updates the roster's players.
mpz_class Price(Player& player) {
    player.CalculateCostAndFollowers();
    return player.playerMoney.InternalNumber();
}

}  // namespace

// Stops at the first problem and leaves its message in error. The tables are tested for being
// empty before anything is computed from them.
bool FirstRunPlayability::Check(const RosterData& roster, const SponsorData& sponsors,
                                const MerchandiseData& merchandise, std::string& error) {
    if (roster.teams.empty()) {
        error = std::string(RosterDataLoader::TEAMS_FILE) + ": no teams: there is no nation to own";
        return false;
    }
    if (roster.players.empty()) {
        error = std::string(RosterDataLoader::PLAYERS_FILE) + ": no players: no XI can be filled";
        return false;
    }
    // One sponsor stands for the worst case: if its money is enough for a nation, any
    // better-paying sponsor's is too.
    const Sponsor* sponsor = LeastPayingSignableSponsor(sponsors);
    if (!sponsor) {
        error = std::string(SponsorDataLoader::SPONSORS_FILE) + ": no sponsor that a new club (" +
                std::to_string(OverseerManager::FIRST_RUN_FOLLOWERS) + " fans) can sign";
        return false;
    }
    for (const Team* team : roster.teams) {
        mpz_class left;
        // The order matters: CanFillXI sets left only when it succeeds, and the short circuit
        // keeps the launch check from running on an unset amount.
        if (!CanFillXI(roster, *team, *sponsor, left, error) ||
            !CanLaunchFirstBusinessAndProduct(
                sponsors, merchandise,
                NationalityHelper::NationalityToString(team->teamNationality), left, error))
            return false;
    }
    return true;
}

// The lessons after the auction wait until a business and then a product are launched, and
// nothing earns money before them.
bool FirstRunPlayability::CanLaunchFirstBusinessAndProduct(const SponsorData& sponsors,
                                                           const MerchandiseData& merchandise,
                                                           const std::string& nation,
                                                           mpz_class left, std::string& error) {
    // The cheapest business and the cheapest product are found independently, then paid for in
    // lesson order, the product out of what the business leaves.
    const std::optional<mpz_class> business =
        Cheapest(sponsors.businesses->businesses, BusinessPrice);
    const std::optional<mpz_class> product =
        Cheapest(merchandise.products,
                 [](const Merchandise* item) { return Amount(item->merchLaunchCost); });
    // Captures left by reference, so the message shows the money at the moment of failure. With
    // 500 left, a business at 300 and a product at 250, it reports the product with 200 left.
    const auto fail = [&](const char* file, const char* what, const mpz_class& price) {
        error = std::string(file) + ": a new club owning " + nation + " cannot pay for its first " +
                what + ": the cheapest costs " + Shown(price) + " with " + Shown(left) +
                " left after its XI";
        return false;
    };
    if (business && left < *business)
        return fail(SponsorDataLoader::BUSINESSES_FILE, "business", *business);
    // With no authored business nothing is deducted. left is this method's own copy, so the
    // caller's amount does not change.
    left -= business.value_or(0);
    if (product && left < *product)
        return fail(MerchandiseDataLoader::MERCHANDISE_FILE, "product", *product);
    return true;
}

// A new club may sign any sponsor whose follower threshold its first-run fans reach.
const Sponsor* FirstRunPlayability::LeastPayingSignableSponsor(const SponsorData& sponsors) {
    const mpz_class fans = OverseerManager::FIRST_RUN_FOLLOWERS;
    const Sponsor* least = nullptr;
    for (const Sponsor* sponsor : sponsors.sponsors) {
        // A threshold equal to the first-run fans still counts as signable, since only a higher
        // one is skipped.
        if (Amount(sponsor->sponsorFollowerUnlock) > fans)
            continue;
        // The strict comparison keeps the earlier sponsor when two pay the same. The result stays
        // null if none can be signed.
        if (!least || Amount(sponsor->sponsorMoney) < Amount(least->sponsorMoney))
            least = sponsor;
    }
    return least;
}

// The auction offers a player only for more money than the price, so each purchase in turn
// needs strictly more than it costs.
bool FirstRunPlayability::CanFillXI(const RosterData& roster, const Team& team,
                                    const Sponsor& sponsor, mpz_class& left, std::string& error) {
    int selected = 0;
    std::vector<mpz_class> prices;
    for (Player* player : roster.players) {
        if (player->playerNationality != team.teamNationality)
            continue;
        // Players already selected take a place in the XI without costing anything, so only the
        // others are priced.
        if (player->isSelected) {
            ++selected;
        } else {
            prices.push_back(Price(*player));
        }
    }
    const std::string nation = NationalityHelper::NationalityToString(team.teamNationality);
    // If the limit is 11 and 3 players of the nation are selected, 8 must be bought.
    const size_t missing = static_cast<size_t>(Team::PLAYING_XI_LIMIT - selected);
    if (prices.size() < missing) {
        error = std::string(RosterDataLoader::PLAYERS_FILE) + ": " + nation + " has " +
                std::to_string(selected + static_cast<int>(prices.size())) +
                " players, too few to fill an XI of " + std::to_string(Team::PLAYING_XI_LIMIT);
        return false;
    }
    // Buying the cheapest first gives the lowest possible total, so if this sequence fails no
    // other choice of players would succeed.
    std::sort(prices.begin(), prices.end());
    mpz_class money = Amount(sponsor.sponsorMoney);
    for (size_t i = 0; i < missing; ++i) {
        // Money equal to the price is not enough. With 100 and prices of 40 and 60, the first
        // purchase leaves 60 and the second fails, although the sum matches exactly.
        if (money <= prices[i]) {
            error = std::string(RosterDataLoader::PLAYERS_FILE) + ": a new club owning " + nation +
                    " cannot fill its XI with the " + Amount(sponsor.sponsorMoney).get_str() +
                    " that \"" + sponsor.sponsorName + "\" (" + SponsorDataLoader::SPONSORS_FILE +
                    "), the least-paying sponsor it can sign, pays: the player " +
                    std::to_string(i + 1) + " of " + std::to_string(missing) +
                    " it must buy costs " + prices[i].get_str() + " with " + money.get_str() +
                    " left";
            return false;
        }
        money -= prices[i];
    }
    // Written only on success; after a failure the caller's amount is untouched.
    left = money;
    return true;
}
