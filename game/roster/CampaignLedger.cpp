// Finding the ledger among the live components.
#include "game/roster/CampaignLedger.h"

#include "engine/core/Engine.h"

CampaignLedger* CampaignLedger::Find() {
    auto* ledger = dynamic_cast<CampaignLedger*>(found.Get());
    if (!ledger) {
        ledger = engine::FindObjectOfType<CampaignLedger>();
        found = dynamic_cast<engine::Component*>(ledger);
    }
    return ledger;
}
