// The business cards of the home hub: a sideways-scrolling row of the authored businesses,
// each with its badge, name and level, and its price or its launched mark.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}
class BusinessObject;
class BusinessObjectCatalogue;

// Names of the row's objects, for the tutorial and tests.
class BusinessHubNames {
  public:
    static constexpr const char* ROW = "BusinessRow";
    // "BusinessLevel" + the level: "BusinessLevel1". Each card holds "Badge", "Name", "Price"
    // and "Launched".
    static constexpr const char* CARD_PREFIX = "BusinessLevel";
};

class BusinessHubBuilder {
  public:
    static constexpr float CARD_WIDTH = 168;

    // Fills `parent` (its whole rectangle) with one card per business of the catalogue in the
    // asset database, in authored order; none when no catalogue was loaded.
    static std::vector<BusinessObject*> BuildBusinessCards(engine::GameObject& parent);
    static std::vector<BusinessObject*> BuildBusinessCards(
        engine::GameObject& parent, const BusinessObjectCatalogue& catalogue);
};
