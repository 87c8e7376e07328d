// A sponsor joins the sponsor registry when it wakes and leaves it when disabled.
#include "game/roster/Sponsor.h"

#include "game/roster/SponsorManager.h"

using BrevaneUtils::Boilerplates::HashSet;

Sponsor::~Sponsor() {
    SponsorManager::AddToRegistry.Remove(this);
}

void Sponsor::AddToMediatorRegistry(HashSet<Sponsor*>& registry) {
    registry.Add(this);
}

void Sponsor::AwakeCallback() {
    SponsorManager::AddToRegistry.Add(this,
                                      [this](HashSet<Sponsor*>& r) { AddToMediatorRegistry(r); });
}

void Sponsor::OnDisableCallback() {
    SponsorManager::AddToRegistry.Remove(this);
}
