// The merchandise calls of the season, answered neutrally until products exist.
#include "game/season/MerchandiseHooks.h"

#include "engine/core/Log.h"

void MerchandiseHooks::ResetEndedCampaigns() {
    engine::Log::Info("No merchandise campaigns to reset");
}

void MerchandiseHooks::TotalRevenue(BrevaneUtils::Boilerplates::Money& revenue) {
    revenue.SetToZero();
}
