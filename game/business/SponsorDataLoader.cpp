// Reading and checking the sponsors' and businesses' data files.
#include "game/business/SponsorDataLoader.h"

#include "engine/core/AssetDatabase.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/framework/DataFile.h"
#include "game/roster/Sponsor.h"

#include <memory>
#include <set>
#include <utility>

using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::Boilerplates::PsuedoMoney;

namespace {

// Reads two files, sponsors and businesses, into a local Loaded that owns everything until both
// have passed. The small readers each check one kind of value (colour, logo, amount, unique name)
// and call Fail on bad input, which Load catches as a DataFileError. Only then are the objects
// given to the asset database and their pointers handed to the caller, so the order of reading
// first and adding last must be kept.
struct Loaded {
    std::vector<std::unique_ptr<Sponsor>> sponsors;
    std::unique_ptr<BusinessObjectCatalogue> businesses;
};

// "#RRGGBB".
engine::Color ReadColour(const DataEntry& entry, std::string_view field) {
    // Checks length, then '#', then the six digits, so the conversion below cannot meet a bad
    // character. "#FF8000" becomes 0xFF8000, and upper and lower case digits are both accepted.
    const std::string text = entry.String(field);
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex)
        entry.Fail(field, "\"" + text + "\" is no colour of the form #RRGGBB");
    return engine::Color::Hex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
}

// The emblem is found by its position in EmblemNames and cast straight to the enumeration, so
// reordering one without the other would silently give logos the wrong emblem.
SponsorLogo ReadLogo(const DataEntry& owner, std::string_view field) {
    const DataEntry logo = owner.Object(field);
    logo.OnlyFields({"emblem", "base", "mark", "accent"});
    return {.emblem = static_cast<LogoEmblem>(logo.OneOf("emblem", SponsorLogoArt::EmblemNames())),
            .base = ReadColour(logo, "base"),
            .mark = ReadColour(logo, "mark"),
            .accent = ReadColour(logo, "accent")};
}

// An amount authored in human scale: shortNumber x 1000^magnitude.
PsuedoMoney ReadPair(const DataEntry& owner, std::string_view field) {
    // For example, shortNumber 2.5 with magnitude 2 stands for 2.5 million. Both fields are read
    // before either is checked, so a missing or mistyped one is reported ahead of a range error.
    const DataEntry pair = owner.Object(field);
    pair.OnlyFields({"shortNumber", "magnitude"});
    const PsuedoMoney amount{.shortNumber = pair.Number("shortNumber"),
                             .magnitude = pair.Int("magnitude")};
    if (amount.shortNumber < 0)
        pair.Fail("shortNumber", "must not be negative");
    if (amount.magnitude < 0 || amount.magnitude > SponsorDataLoader::HIGHEST_MAGNITUDE) {
        pair.Fail("magnitude",
                  "must be from 0 to " + std::to_string(SponsorDataLoader::HIGHEST_MAGNITUDE));
    }
    return amount;
}

// Copies the two checked parts into an Economy, so sponsor amounts obey the same limits as
// business prices.
void ReadAmount(const DataEntry& owner, std::string_view field, Economy& amount) {
    const PsuedoMoney pair = ReadPair(owner, field);
    amount.shortNumber = pair.shortNumber;
    amount.magnitude = pair.magnitude;
}

// The caller supplies the set of names seen so far, which decides how far uniqueness reaches.
// Sponsors and businesses each use their own set, so a sponsor and a business may share a name.
std::string ReadUniqueName(const DataEntry& entry, std::string_view field,
                           std::set<std::string>& seen) {
    std::string name = entry.String(field);
    if (name.empty())
        entry.Fail(field, "must not be empty");
    if (!seen.insert(name).second)
        entry.Fail(field, "a second entry of that name");
    return name;
}

// A sponsor is added to the list only after all its fields have passed. An empty list counts as a
// failure, just like a bad field.
void LoadSponsors(const DataFile& file, Loaded& loaded) {
    std::set<std::string> names;
    for (const DataEntry& entry : file.Entries("sponsors", "sponsorName")) {
        entry.OnlyFields({"sponsorName", "sponsorMoney", "sponsorFollowerUnlock", "sponsorSprite"});
        auto sponsor = std::make_unique<Sponsor>();
        // The save file refers to a sponsor by its name.
        sponsor->sponsorName = ReadUniqueName(entry, "sponsorName", names);
        ReadAmount(entry, "sponsorMoney", sponsor->sponsorMoney);
        ReadAmount(entry, "sponsorFollowerUnlock", sponsor->sponsorFollowerUnlock);
        sponsor->sponsorSprite = ReadLogo(entry, "sponsorSprite");
        sponsor->SetName(sponsor->sponsorName);
        loaded.sponsors.push_back(std::move(sponsor));
    }
    if (loaded.sponsors.empty())
        file.Fail("no sponsors: a new club could never be sponsored");
}

// Names and levels must each be unique. Levels start at 1 but need not be consecutive or in order:
// 3 followed by 1 is accepted.
void LoadBusinesses(const DataFile& file, Loaded& loaded) {
    std::set<std::string> names;
    std::set<int> levels;
    loaded.businesses = std::make_unique<BusinessObjectCatalogue>();
    loaded.businesses->SetName(BusinessObjectCatalogue::ASSET_NAME);
    for (const DataEntry& entry : file.Entries("businesses", "BusinessName")) {
        entry.OnlyFields(
            {"BusinessName", "BusinessLevel", "DefaultBusinessLaunchCost", "BusinessImage"});
        BusinessDef business;
        business.BusinessName = ReadUniqueName(entry, "BusinessName", names);
        business.BusinessLevel = entry.Int("BusinessLevel");
        if (business.BusinessLevel < 1)
            entry.Fail("BusinessLevel", "must be 1 or more");
        // A launch is remembered by the business's level.
        if (!levels.insert(business.BusinessLevel).second) {
            entry.Fail("BusinessLevel", "a second business of that level");
        }
        // Read after the level has been checked, because the test below adds the two. With a limit
        // of 100, magnitude 97 passes at level 3 (100) and fails at level 4 (101).
        business.DefaultBusinessLaunchCost = ReadPair(entry, "DefaultBusinessLaunchCost");
        // Each level adds a place value to the price.
        if (business.DefaultBusinessLaunchCost.magnitude + business.BusinessLevel >
            SponsorDataLoader::HIGHEST_MAGNITUDE) {
            entry.Fail("BusinessLevel", "the price's magnitude plus the level passes " +
                                            std::to_string(SponsorDataLoader::HIGHEST_MAGNITUDE));
        }
        business.BusinessImage = ReadLogo(entry, "BusinessImage");
        loaded.businesses->businesses.push_back(std::move(business));
    }
    if (loaded.businesses->businesses.empty())
        file.Fail("no businesses: the first run's lesson would have none to launch");
}

}  // namespace

bool SponsorDataLoader::Load(const std::string& assetFolder, SponsorData& out, std::string& error) {
    Loaded loaded;
    // One try covers both files, so a bad business file also discards sponsors that passed.
    // Sponsors are read first, so when both files are bad the error names the sponsor file.
    try {
        LoadSponsors(DataFile::Open(assetFolder + "/" + SPONSORS_FILE), loaded);
        LoadBusinesses(DataFile::Open(assetFolder + "/" + BUSINESSES_FILE), loaded);
    } catch (const DataFileError& failure) {
        error = failure.what();
        return false;
    }
    SponsorData data;
    for (auto& sponsor : loaded.sponsors) {
        data.sponsors.push_back(engine::AssetDatabase::Add(std::move(sponsor)));
    }
    // Adding moves ownership away from Loaded, and the pointer that comes back is what the caller
    // keeps.
    data.businesses = engine::AssetDatabase::Add(std::move(loaded.businesses));
    out = std::move(data);
    return true;
}
