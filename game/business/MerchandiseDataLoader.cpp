// Reading and checking the product catalogue.
#include "game/business/MerchandiseDataLoader.h"

#include "engine/core/AssetDatabase.h"
#include "game/framework/DataFile.h"
#include "game/roster/MerchandiseManager.h"

#include <memory>
#include <set>
#include <utility>

using BrevaneUtils::Boilerplates::Economy;

namespace {

// The save file's category texts, in the whole list's order.
const std::vector<std::string_view> CATEGORIES = {"Bat",    "Ball",   "Cap",
                                                  "Gloves", "Jersey", "Sunglasses"};
// Turns the product file into one MerchandiseManager with six category lists, plus the products
// those lists point to. LoadProducts builds everything inside a local Loaded, with the Read
// helpers checking each field and calling Fail on the first bad one. Load catches that failure as
// a DataFileError and drops the partial result; otherwise it passes ownership to the asset
// database and returns plain pointers.
constexpr float PICTURE_CORNER = 18;

// Owns everything until the whole file has passed, so leaving Load early frees it all. The
// manager's lists hold raw pointers to these products; moving a unique_ptr does not move its
// object, so they stay valid when ownership goes to the asset database.
struct Loaded {
    std::vector<std::unique_ptr<Merchandise>> products;
    std::unique_ptr<MerchandiseManager> manager;
};

// The length is tested first, so text[0] is never read from an empty string, and the digit search
// starts at 1 to skip the '#'. "#1A2B3C" becomes the number 0x1A2B3C. The conversion relies on
// Fail not returning, as stoul would throw on text that holds no digits.
engine::Color ReadColour(const DataEntry& entry, std::string_view field) {
    const std::string text = entry.String(field);
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex)
        entry.Fail(field, "\"" + text + "\" is no colour of the form #RRGGBB");
    return engine::Color::Hex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
}

// Writes into the amount before checking it, which does no harm because a failure discards the
// whole product. Zero is allowed, and both 0 and HIGHEST_MAGNITUDE are valid magnitudes.
void ReadAmount(const DataEntry& owner, std::string_view field, Economy& amount) {
    const DataEntry pair = owner.Object(field);
    pair.OnlyFields({"shortNumber", "magnitude"});
    amount.shortNumber = pair.Number("shortNumber");
    amount.magnitude = pair.Int("magnitude");
    if (amount.shortNumber < 0)
        pair.Fail("shortNumber", "must not be negative");
    if (amount.magnitude < 0 || amount.magnitude > MerchandiseDataLoader::HIGHEST_MAGNITUDE) {
        pair.Fail("magnitude",
                  "must be from 0 to " + std::to_string(MerchandiseDataLoader::HIGHEST_MAGNITUDE));
    }
}

// Makes a plain two-colour tile named after the product, with base as the fill and accent as the
// bottom fill.
engine::Sprite ReadPicture(const DataEntry& owner, std::string name) {
    const DataEntry picture = owner.Object("merchandiseImage");
    picture.OnlyFields({"base", "accent"});
    return {.name = std::move(name),
            .fill = ReadColour(picture, "base"),
            .bottomFill = ReadColour(picture, "accent"),
            .cornerRadius = PICTURE_CORNER};
}

// Adds the product to its category's list and hands it back for filling.
Merchandise* Create(MerchandiseManager& manager, int category, Loaded& loaded) {
    // The raw pointer goes into the typed list first, because the move on the next line leaves
    // product empty and turns it into a base-class pointer.
    auto add = [&loaded](auto product, auto& list) -> Merchandise* {
        list.push_back(product.get());
        loaded.products.push_back(std::move(product));
        return loaded.products.back().get();
    };
    // The case numbers are positions in CATEGORIES, so the two must change together: "Gloves" is
    // entry 3 and must reach case 3. The last entry, 5, falls to the default.
    switch (category) {
        case 0:
            return add(std::make_unique<Bat>(), manager.batMerchandises);
        case 1:
            return add(std::make_unique<Ball>(), manager.ballMerchandises);
        case 2:
            return add(std::make_unique<Cap>(), manager.capMerchandises);
        case 3:
            return add(std::make_unique<Gloves>(), manager.glovesMerchandises);
        case 4:
            return add(std::make_unique<Jersey>(), manager.jerseyMerchandises);
        default:
            return add(std::make_unique<Sunglasses>(), manager.sunglassesMerchandises);
    }
}

// Each product joins its category list before its fields are read, so a bad field leaves a
// half-filled product behind, but only inside Loaded. Names must be unique over the whole file, so
// a bat and a cap cannot share one either.
void LoadProducts(const DataFile& file, Loaded& loaded) {
    loaded.manager = std::make_unique<MerchandiseManager>();
    loaded.manager->SetName(MerchandiseDataLoader::MANAGER_ASSET);
    std::set<std::string> names;
    for (const DataEntry& entry : file.Entries("merchandise", "merchName")) {
        entry.OnlyFields(
            {"category", "merchName", "merchLaunchCost", "merchUnitCost", "merchandiseImage"});
        const int category = entry.OneOf("category", CATEGORIES);
        Merchandise* product = Create(*loaded.manager, category, loaded);
        product->merchName = entry.String("merchName");
        if (product->merchName.empty())
            entry.Fail("merchName", "must not be empty");
        // The save file finds a product by its category and name.
        if (!names.insert(product->merchName).second)
            entry.Fail("merchName", "a second product of that name");
        ReadAmount(entry, "merchLaunchCost", product->merchLaunchCost);
        ReadAmount(entry, "merchUnitCost", product->merchUnitCost);
        product->merchandiseImage = ReadPicture(entry, product->merchName);
        product->SetName(product->merchName);
    }
    if (loaded.products.empty())
        file.Fail("no products: the catalogue would be empty");
}

}  // namespace

bool MerchandiseDataLoader::Load(const std::string& assetFolder, MerchandiseData& out,
                                 std::string& error) {
    Loaded loaded;
    try {
        LoadProducts(DataFile::Open(assetFolder + "/" + MERCHANDISE_FILE), loaded);
    } catch (const DataFileError& failure) {
        error = failure.what();
        return false;
    }
    // Filled apart from out and moved into it at the end, so the caller never sees a partly filled
    // result.
    MerchandiseData data;
    for (auto& product : loaded.products)
        data.products.push_back(engine::AssetDatabase::Add(std::move(product)));
    data.manager = engine::AssetDatabase::Add(std::move(loaded.manager));
    out = std::move(data);
    return true;
}
