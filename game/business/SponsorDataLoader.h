// Loads the authored sponsors and the hub's businesses from the data folder and checks them.
// The assets go to the asset database only when both files pass, so a bad file stops start-up
// with nothing half loaded.
#pragma once

#include <string>
#include <vector>

class BusinessObjectCatalogue;
class Sponsor;

struct SponsorData {
    std::vector<Sponsor*> sponsors;
    BusinessObjectCatalogue* businesses = nullptr;
};

class SponsorDataLoader {
  public:
    static constexpr const char* SPONSORS_FILE = "data/sponsors.json";
    static constexpr const char* BUSINESSES_FILE = "data/businesses.json";
    static constexpr int HIGHEST_MAGNITUDE = 100;

    // assetFolder holds data/. On failure `out` is untouched, nothing is added and error names
    // the file, the entry and the field.
    static bool Load(const std::string& assetFolder, SponsorData& out, std::string& error);
};
