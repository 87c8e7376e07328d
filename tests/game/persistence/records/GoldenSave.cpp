// Loading of the reference save fixture.
#include "tests/game/persistence/records/GoldenSave.h"

#include <fstream>
#include <iterator>
#include <string>

namespace golden {

namespace {

using JsonValue = nlohmann::ordered_json;

// Loads the reference save in two forms, the raw bytes of the binary file and a JSON description,
// and builds a Save from the JSON. Records parses the file through Json and passes each part to
// the converter for its kind of record, with Each handling the arrays and Get the single fields.
// Both files are looked up in CREASE_FIXTURE_DIR, which has to be defined as a string literal when
// this is compiled.
std::string FixturePath(const char* name) {
    return std::string(CREASE_FIXTURE_DIR) + "/" + name;
}

// Throws when the key is missing or its value has the wrong kind, so a gap in the fixture does not
// turn into a default value. Numbers are converted to T without a range check.
template <typename T>
T Get(const JsonValue& json, const char* key) {
    return json.at(key).get<T>();
}

MerchandiseSaveStructure Merchandise(const JsonValue& json) {
    MerchandiseSaveStructure item;
    item.merchandiseCategory = Get<std::string>(json, "merchandiseCategory");
    item.merchandiseName = Get<std::string>(json, "merchandiseName");
    item.merchandiseLaunched = Get<bool>(json, "merchandiseLaunched");
    item.merchandiseTotalLifetimeSalesMoneyShortNumber =
        Get<float>(json, "merchandiseTotalLifetimeSalesMoneyShortNumber");
    item.merchandiseTotalLifetimeSalesMoneyMagnitude =
        Get<int32_t>(json, "merchandiseTotalLifetimeSalesMoneyMagnitude");
    item.merchandiseChecklistState = Get<std::vector<bool>>(json, "merchandiseChecklistState");
    item.merchandiseAdEndCampaignTimeStamp =
        Get<std::vector<int64_t>>(json, "merchandiseAdEndCampaignTimeStamp");
    item.merchandiseAdExitTime = Get<std::vector<int64_t>>(json, "merchandiseAdExitTime");
    // Each investment is an object of its own with a float and a magnitude, so it is converted by
    // hand, not by Get.
    for (const JsonValue& investment : json.at("merchandiseAdvertiseInvestment")) {
        item.merchandiseAdvertiseInvestment.push_back(
            {Get<float>(investment, "shortNumber"), Get<int32_t>(investment, "magnitude")});
    }
    return item;
}

// Filled by position, so the order must follow the declaration of PlayerSaveStructure. Nation and
// name are both strings, and swapping them would still compile.
PlayerSaveStructure Player(const JsonValue& json) {
    return {Get<std::string>(json, "playerNationality"), Get<std::string>(json, "playerName"),
            Get<float>(json, "playerConfidence"), Get<int32_t>(json, "playerInjuryLevel"),
            Get<bool>(json, "playerSelection")};
}

TeamSaveStructure Team(const JsonValue& json) {
    return {Get<std::string>(json, "teamNationality"),
            Get<float>(json, "teamFollowerCountShortNumber"),
            Get<int32_t>(json, "teamFollowerCountMagnitude"),
            Get<std::vector<bool>>(json, "teamChecklistState")};
}

// Money and followers are both a float followed by an int32, so exchanging the two pairs would
// compile and give wrong records.
OverseerSaveStructure Overseer(const JsonValue& json) {
    return {Get<std::string>(json, "overseerIdentifier"),
            Get<float>(json, "overseerMoneyShortNumber"),
            Get<int32_t>(json, "overseerMoneyMagnitude"),
            Get<float>(json, "overseerFanFollowersShortNumber"),
            Get<int32_t>(json, "overseerFanFollowersMagnitude"),
            Get<int32_t>(json, "overseerControlMode"),
            Get<std::string>(json, "overseerAssignedTeam"),
            Get<std::string>(json, "overseerSponsorName")};
}

// The same care with order applies here: match and season number share a type, as do the target
// and score lists.
MatchProgressionSaveStructure MatchProgression(const JsonValue& json) {
    return {Get<int32_t>(json, "MatchNo"),
            Get<int32_t>(json, "SeasonNo"),
            Get<std::vector<std::string>>(json, "MatchNationPool"),
            Get<std::vector<int32_t>>(json, "MatchTargetList"),
            Get<std::vector<int32_t>>(json, "PlayerMatchScoreList"),
            Get<std::vector<bool>>(json, "WinStatusList")};
}

// T is named by the caller and Convert is deduced. The order of the array is kept, and an empty
// array gives an empty vector.
template <typename T, typename Convert>
std::vector<T> Each(const JsonValue& list, Convert convert) {
    std::vector<T> records;
    for (const JsonValue& entry : list)
        records.push_back(convert(entry));
    return records;
}

}  // namespace

std::vector<uint8_t> Bytes() {
    // Binary mode keeps the bytes as they are on platforms that translate line ends in text files.
    // If the file cannot be opened, the result is empty and no error is raised.
    std::ifstream file(FixturePath("save-golden.bin"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Parsing throws if the file is missing or malformed. The ordered type keeps the keys in the order
// of the file, where plain nlohmann::json would sort them.
nlohmann::ordered_json Json() {
    std::ifstream file(FixturePath("save-golden.json"));
    return nlohmann::ordered_json::parse(file);
}

Save Records() {
    const nlohmann::ordered_json json = Json();
    Save save;
    // Assigning the result sets the optional list even when the array is empty, so the returned
    // Save has all its parts present.
    save.merchandiseList = Each<MerchandiseSaveStructure>(json.at("merchandiseList"), Merchandise);
    save.playerList = Each<PlayerSaveStructure>(json.at("playerList"), Player);
    save.teamList = Each<TeamSaveStructure>(json.at("teamList"), Team);
    save.overseerList = Each<OverseerSaveStructure>(json.at("overseerList"), Overseer);
    // A single object and not an array, so the converter is called directly.
    save.matchProgression = MatchProgression(json.at("matchProgression"));
    return save;
}

}  // namespace golden
