// The first run's purchases replayed on the authored data, cheapest player first.
#include "game/business/FirstRunPlayability.h"

#include "game/roster/NationalityHelper.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"

#include <algorithm>
#include <vector>

using BrevaneUtils::Boilerplates::Money;

namespace {

mpz_class Amount(const BrevaneUtils::Boilerplates::Economy& humanScale) {
    Money copy;
    humanScale.DeepCopyTo(copy);
    copy.ConvertFromHumanScale();
    return copy.InternalNumber();
}

mpz_class Price(Player& player) {
    player.CalculateCostAndFollowers();
    return player.playerMoney.InternalNumber();
}

}  // namespace

bool FirstRunPlayability::Check(const RosterData& roster, const SponsorData& sponsors,
                                std::string& error) {
    if (roster.teams.empty()) {
        error = std::string(RosterDataLoader::TEAMS_FILE) + ": no teams: there is no nation to own";
        return false;
    }
    if (roster.players.empty()) {
        error = std::string(RosterDataLoader::PLAYERS_FILE) + ": no players: no XI can be filled";
        return false;
    }
    const Sponsor* sponsor = LeastPayingSignableSponsor(sponsors);
    if (!sponsor) {
        error = std::string(SponsorDataLoader::SPONSORS_FILE) + ": no sponsor that a new club (" +
                std::to_string(OverseerManager::FIRST_RUN_FOLLOWERS) + " fans) can sign";
        return false;
    }
    for (const Team* team : roster.teams) {
        if (!CanFillXI(roster, *team, *sponsor, error))
            return false;
    }
    return true;
}

// A new club may sign any sponsor whose follower threshold its first-run fans reach.
const Sponsor* FirstRunPlayability::LeastPayingSignableSponsor(const SponsorData& sponsors) {
    const mpz_class fans = OverseerManager::FIRST_RUN_FOLLOWERS;
    const Sponsor* least = nullptr;
    for (const Sponsor* sponsor : sponsors.sponsors) {
        if (Amount(sponsor->sponsorFollowerUnlock) > fans)
            continue;
        if (!least || Amount(sponsor->sponsorMoney) < Amount(least->sponsorMoney))
            least = sponsor;
    }
    return least;
}

// The auction offers a player only for more money than the price, so each purchase in turn
// needs strictly more than it costs.
bool FirstRunPlayability::CanFillXI(const RosterData& roster, const Team& team,
                                    const Sponsor& sponsor, std::string& error) {
    int selected = 0;
    std::vector<mpz_class> prices;
    for (Player* player : roster.players) {
        if (player->playerNationality != team.teamNationality)
            continue;
        if (player->isSelected) {
            ++selected;
        } else {
            prices.push_back(Price(*player));
        }
    }
    const std::string nation = NationalityHelper::NationalityToString(team.teamNationality);
    const size_t missing = static_cast<size_t>(Team::PLAYING_XI_LIMIT - selected);
    if (prices.size() < missing) {
        error = std::string(RosterDataLoader::PLAYERS_FILE) + ": " + nation + " has " +
                std::to_string(selected + static_cast<int>(prices.size())) +
                " players, too few to fill an XI of " + std::to_string(Team::PLAYING_XI_LIMIT);
        return false;
    }
    std::sort(prices.begin(), prices.end());
    mpz_class money = Amount(sponsor.sponsorMoney);
    for (size_t i = 0; i < missing; ++i) {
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
    return true;
}
