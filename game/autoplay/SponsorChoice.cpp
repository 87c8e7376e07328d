/*
 * Scans the sponsor list against the user's followers and keeps the index of the highest payer;
 * IsShown works that index out afresh on each call and compares it with the screen's own.
 */
#include "game/autoplay/SponsorChoice.h"

#include "game/business/SponsorSelectionController.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"

int SponsorChoice::Best(const SponsorSelectionController& screen) {
    const Overseer* user = OverseerManager::UserOverseer();
    int best = -1;
    for (size_t i = 0; user && i < screen.sponsorsList.size(); ++i) {
        const Sponsor* sponsor = screen.sponsorsList[i];
        const bool qualifies =
            sponsor && !user->fanFollowers.IsValueGreater(sponsor->sponsorFollowerUnlock);
        const bool paysMore =
            best < 0 || screen.sponsorsList[static_cast<size_t>(best)]->sponsorMoney.IsValueGreater(
                            sponsor->sponsorMoney);
        if (qualifies && paysMore)
            best = static_cast<int>(i);
    }
    return best;
}

bool SponsorChoice::IsShown(const SponsorSelectionController& screen) {
    const int best = Best(screen);
    // Without a qualifying sponsor any card counts as shown, so the autoplay goes on to ACCEPT
    // instead of paging.
    return best < 0 || screen.index == best;
}
