// Finding the ledger among the live components.
#include "game/roster/CampaignLedger.h"

#include "engine/core/Engine.h"

CampaignLedger* CampaignLedger::Find() {
    if (!found)
        found = dynamic_cast<engine::Component*>(engine::FindObjectOfType<CampaignLedger>());
    return dynamic_cast<CampaignLedger*>(found.Get());
}
