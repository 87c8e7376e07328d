// Loads the authored product catalogue from the data folder and checks it. The assets go to the
// asset database only when the whole file passes.
#pragma once

#include <string>
#include <vector>

class Merchandise;
class MerchandiseManager;

struct MerchandiseData {
    // The user's club's products, by category.
    MerchandiseManager* manager = nullptr;
    std::vector<Merchandise*> products;
};

class MerchandiseDataLoader {
  public:
    static constexpr const char* MERCHANDISE_FILE = "data/merchandise.json";
    static constexpr const char* MANAGER_ASSET = "PlayerMerchandiseManager";
    static constexpr int HIGHEST_MAGNITUDE = 100;

    // assetFolder holds data/. On failure `out` is untouched and error names the file, the entry
    // and the field.
    static bool Load(const std::string& assetFolder, MerchandiseData& out, std::string& error);
};
