// The authored businesses of the home hub, one card each, in the order the hub shows them.
#pragma once

#include "engine/core/ScriptableObject.h"
#include "game/business/SponsorLogoArt.h"
#include "game/economy/PsuedoMoney.h"

#include <string>
#include <vector>

struct BusinessDef {
    std::string BusinessName;
    int BusinessLevel = 1;
    BrevaneUtils::Boilerplates::PsuedoMoney DefaultBusinessLaunchCost;
    SponsorLogo BusinessImage;
};

class BusinessObjectCatalogue : public engine::ScriptableObject {
  public:
    static constexpr const char* ASSET_NAME = "BusinessObjectCatalogue";

    std::vector<BusinessDef> businesses;
};
