// Preparing, ordering and finding the sponsors, and signing them to overseers.
#include "game/roster/SponsorManager.h"

#include "game/roster/Overseer.h"
#include "game/roster/Sponsor.h"

#include <algorithm>
#include <vector>

using BrevaneUtils::Boilerplates::HashSet;

namespace {

// The authored pair decides, not the value: 0.5 million sorts after 900 thousand.
bool PaysLess(const Sponsor* a, const Sponsor* b) {
    // Magnitude is compared first and shortNumber only breaks a tie, so two sponsors equal in both
    // count as equal here.
    if (a->sponsorMoney.magnitude != b->sponsorMoney.magnitude) {
        return a->sponsorMoney.magnitude < b->sponsorMoney.magnitude;
    }
    return a->sponsorMoney.shortNumber < b->sponsorMoney.shortNumber;
}

}  // namespace

engine::Routine SponsorManager::ScriptInit() {
    // The registry is prepared before the wait, so whoever waits on this step finds the amounts
    // built and the order settled.
    ExecuteActionOnEntireRegistry();
    co_await engine::NextFrame();
}

void SponsorManager::ExecuteActionOnEntireRegistry() {
    // The pass works on a copy, because the registry itself is emptied and refilled below.
    std::vector<Sponsor*> sorted(registry.begin(), registry.end());
    for (Sponsor* sponsor : sorted) {
        sponsor->sponsorMoney.ConvertFromHumanScale();
        sponsor->sponsorFollowerUnlock.ConvertFromHumanScale();
        sponsor->overseerToBeSponsored = nullptr;
    }
    std::stable_sort(sorted.begin(), sorted.end(), PaysLess);
    // Emptied first, since adding a sponsor the set already holds would not move it to its sorted
    // place.
    registry = HashSet<Sponsor*>();
    for (Sponsor* sponsor : sorted)
        registry.Add(sponsor);
}

Sponsor* SponsorManager::GetSponsorFromName(const std::string& sponsorName) const {
    for (Sponsor* sponsor : registry) {
        if (sponsor->sponsorName == sponsorName)
            return sponsor;
    }
    return nullptr;
}

bool SponsorManager::DoDealWithOverseer(Sponsor* sponsor, Overseer* overseer) {
    // The overseer is asked only when both pointers are set, and the sponsor's link is written
    // only after the overseer accepts.
    if (!sponsor || !overseer || !overseer->BuySponsorForTeam(*sponsor))
        return false;
    sponsor->overseerToBeSponsored = overseer;
    return true;
}
