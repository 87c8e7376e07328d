// Sales and advertising resets after a match.
#include "game/business/BusinessMatchEnd.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/Team.h"

using BrevaneUtils::Boilerplates::Followers;

// A club without a merchandise manager gets an empty list, so callers need no null check. The
// pointers still refer to the manager's own products.
std::vector<Merchandise*> BusinessMatchEnd::LaunchedMerchandise(const Overseer& user) {
    std::vector<Merchandise*> launched;
    if (!user.merchandiseManager)
        return launched;
    for (Merchandise* product : user.merchandiseManager->entireMerchandiseList) {
        if (product->isLaunched)
            launched.push_back(product);
    }
    return launched;
}

Followers BusinessMatchEnd::RecordMerchandiseSold(const Overseer& user, Merchandise& m) {
    Followers units = user.QuantityOfMerchandiseSold(m);
    // Each call adds the units again, so call this once per product and match. The quantity is
    // read once, which keeps the returned figure equal to what was added.
    m.merchandiseLifetimeSales.AddToEconomy(units);
    return units;
}

void BusinessMatchEnd::ResetAdvertisements(Overseer& user) {
    if (user.merchandiseManager) {
        for (Merchandise* product : user.merchandiseManager->entireMerchandiseList)
            product->ResetMerchandiseAdvertisement();
    }
    // The flag is set even when the club has no merchandise manager or no assigned team.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ShowAdvertisingButtonFlash, 1);
    if (user.assignedTeam)
        user.assignedTeam->ResetTeamAdvertisement();
}
