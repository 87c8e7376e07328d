// Gathers the sponsors, orders them from the smallest to the largest payment and makes deals.
#pragma once

#include "game/framework/Mediator.h"

#include <string>

class Overseer;
class Sponsor;

class SponsorManager : public BrevaneUtils::Boilerplates::Mediator<Sponsor, SponsorManager> {
  public:
    // A boot step: prepares the registry, then waits one frame.
    engine::Routine ScriptInit() override;
    // Builds every sponsor's amounts from their human scale, clears its overseer and re-orders
    // the registry by payment (magnitude, then mantissa, as authored; ties keep their order).
    void ExecuteActionOnEntireRegistry() override;

    // The first sponsor whose name is exactly this (case counts), or none.
    Sponsor* GetSponsorFromName(const std::string& sponsorName) const;
    // The overseer takes the sponsor when it has the fans; false changes nothing.
    bool DoDealWithOverseer(Sponsor* sponsor, Overseer* overseer);
};
