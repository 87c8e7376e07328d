// Every authored data file, spoilt on purpose: the start is refused with a message naming the
// file, the entry and the field, never aborted, and never accepted when the first run could not
// be played through.
#include "tests/support/TempFolder.h"

#include "engine/core/AssetDatabase.h"
#include "game/scenes/Game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// A copy of the shipped data folder to spoil.
class AuthoredDataTest : public testing::Test {
  public:
    // The raw text serves the tests that spoil what a parsed document cannot hold, such as 1e400
    // or a key given twice. It is public, like the writers below, because the spoil functions of
    // the tables call it from outside the class.
    std::string Text(const std::string& file) const { return folder.ReadFile("data/" + file); }
    void Write(const std::string& file, const std::string& text) const {
        folder.WriteFile("data/" + file, text);
    }
    Json Read(const std::string& file) const { return Json::parse(Text(file)); }
    // The dump is a std::string, so this call picks the text overload above and does not call
    // itself. Dumping rewrites the whole file, with keys in alphabetical order, and not just the
    // value that changed.
    void Write(const std::string& file, const Json& json) const { Write(file, json.dump(2)); }

  protected:
    void SetUp() override {
        // The database is static and outlives a test, so it is cleared here and again in TearDown,
        // to keep one test's data from being met by the next.
        engine::AssetDatabase::Clear();
        // Without the recursive option only the files directly in the data folder are copied;
        // files in a subfolder would need it. A failed copy throws and so fails the test before
        // its body runs.
        std::filesystem::copy(std::string(CREASE_ASSET_DIR) + "/data", folder.File("data"));
    }
    void TearDown() override { engine::AssetDatabase::Clear(); }

    // An empty result means the data loaded. LoadData is given the folder above "data", which is
    // why the expected messages start with "data/".
    std::string LoadFailure() const {
        std::string error;
        return Game::LoadData(folder.Path(), error) ? "" : error;
    }

    test_support::TempFolder folder;
};

// This is the control for the tables below: they change one thing in this same data, so their
// refusals tell something only while the untouched copy loads.
TEST_F(AuthoredDataTest, TheShippedDataLoads) {
    EXPECT_EQ(LoadFailure(), "");
}

// The authored text is replaced by the spoilt text in the file itself, because a Json value cannot
// carry the overflow: an infinite number is dumped as null. The message is the part between the
// file name and "number overflow".
struct OverflowCase {
    const char* file;
    const char* authored;
    const char* spoilt;
    const char* message;
};

class OverflowingNumberTest : public AuthoredDataTest,
                              public testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowingNumberTest, IsRefusedNamingTheFileTheEntryAndTheField) {
    const OverflowCase& c = GetParam();
    std::string text = Text(c.file);
    // The first match is the one spoilt, so the authored text must occur first in the very entry
    // that the message names, usually entry 0.
    const size_t at = text.find(c.authored);
    // The test must stop here when the text is gone, since replacing at npos would throw and hide
    // the reason.
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.authored;
    Write(c.file, text.replace(at, std::string(c.authored).size(), c.spoilt));
    EXPECT_THAT(LoadFailure(),
                HasSubstr(std::string("data/") + c.file + ": " + c.message + ": number overflow"));
}

// The comma at the end of some authored texts keeps "4," from matching the start of a longer
// number such as 4.5. The overseers row overflows below zero. The settings row puts a number where
// a text belongs, and the overflow is still what gets reported, with no entry named because the
// field lies at the top of the file.
INSTANTIATE_TEST_SUITE_P(
    Files, OverflowingNumberTest,
    testing::Values(
        OverflowCase{"players.json", R"("playerPerformance": 4,)", R"("playerPerformance": 1e400,)",
                     "players[0]: field 'playerPerformance'"},
        OverflowCase{"teams.json", R"("shortNumber": 12.5)", R"("shortNumber": 1e400)",
                     "teams[0].teamFanFollowers: field 'shortNumber'"},
        OverflowCase{"overseers.json", R"("magnitude": 0)", R"("magnitude": -1e400)",
                     "overseers[0].money: field 'magnitude'"},
        OverflowCase{"sponsors.json", R"("shortNumber": 4,)", R"("shortNumber": 1e400,)",
                     "sponsors[0].sponsorMoney: field 'shortNumber'"},
        OverflowCase{"businesses.json", R"("BusinessLevel": 1)", R"("BusinessLevel": 1e400)",
                     "businesses[0]: field 'BusinessLevel'"},
        OverflowCase{"merchandise.json", R"("shortNumber": 1,)", R"("shortNumber": 1e400,)",
                     "merchandise[0].merchLaunchCost: field 'shortNumber'"},
        OverflowCase{"tutorial.json", R"("y": 404)", R"("y": 1e400)",
                     "steps[0].entries[0].cardPosition: field 'y'"},
        OverflowCase{"settings.json", R"("more-games.html")", "1e400", "field 'portalAddress'"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "players.json" becomes
        // "players". A second row for the same file would give a duplicate name, which GoogleTest
        // refuses.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// Here the spoil function gets the whole fixture, so it can read and write files by itself. The
// message may be any part of the error.
struct UnplayableCase {
    const char* name;
    std::function<void(const AuthoredDataTest&)> spoil;
    const char* message;
};

class UnplayableDataTest : public AuthoredDataTest,
                           public testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableDataTest, IsRefusedNamingTheFile) {
    GetParam().spoil(*this);
    EXPECT_THAT(LoadFailure(), HasSubstr(GetParam().message));
}

// Keeps the first players of one nation up to the count and leaves those of other nations alone,
// so that only this nation's squad falls short.
void KeepPlayersOf(const AuthoredDataTest& test, const std::string& nation, size_t count) {
    Json players = test.Read("players.json");
    Json kept = Json::array();
    size_t ofNation = 0;
    for (const Json& player : players["players"]) {
        // The counter moves only for players of the nation, as the left side decides the others
        // first. With a count of 10 it lets 0 to 9 pass and drops the eleventh.
        if (player["playerNationality"] != nation || ofNation++ < count)
            kept.push_back(player);
    }
    players["players"] = kept;
    test.Write("players.json", players);
}

// Replaces one amount of each sponsor. They all have to change, since a single sponsor left as it
// was could still satisfy the check.
void SetEverySponsor(const AuthoredDataTest& test, const char* amount, double shortNumber,
                     int magnitude) {
    Json sponsors = test.Read("sponsors.json");
    for (Json& sponsor : sponsors["sponsors"])
        sponsor[amount] = {{"shortNumber", shortNumber}, {"magnitude", magnitude}};
    test.Write("sponsors.json", sponsors);
}

// Ten players are one short of an XI. In the last row 52 at magnitude 1 must come to more than the
// 51000 fans of a new club, which leaves it no sponsor to sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableDataTest,
    testing::Values(
        UnplayableCase{"NoPlayers",
                       [](const AuthoredDataTest& t) {
                           // A braced list of pairs that start with a string becomes an object, so
                           // this writes a "players" key holding an empty array.
                           t.Write("players.json", Json{{"players", Json::array()}});
                       },
                       "data/players.json: no players"},
        UnplayableCase{"TooFewPlayersForAnXI",
                       [](const AuthoredDataTest& t) { KeepPlayersOf(t, "England", 10); },
                       "data/players.json: England has 10 players, too few"},
        UnplayableCase{"ASponsorWorthNothing",
                       [](const AuthoredDataTest& t) { SetEverySponsor(t, "sponsorMoney", 0, 0); },
                       "cannot fill its XI with the 0 that"},
        UnplayableCase{"TooLittleSponsorMoney",
                       [](const AuthoredDataTest& t) { SetEverySponsor(t, "sponsorMoney", 5, 1); },
                       "(data/sponsors.json), the least-paying sponsor it can sign"},
        UnplayableCase{
            "NoSponsorANewClubCanSign",
            [](const AuthoredDataTest& t) { SetEverySponsor(t, "sponsorFollowerUnlock", 52, 1); },
            "data/sponsors.json: no sponsor that a new club (51000 fans) can sign"}),
    [](const auto& info) { return std::string(info.param.name); });

// One spoilt value of one data file and what the start says of it; an empty message means the
// file is still one the game can play.
struct MutationCase {
    const char* name;
    const char* file;
    // Works on the parsed file, so a row can only make changes that survive being dumped and
    // parsed again.
    std::function<void(Json&)> spoil;
    // Follows directly after "data/", the file name and a colon, so it has to begin with the entry
    // or the rule that failed.
    const char* message;
};

class DataMutationTest : public AuthoredDataTest,
                         public testing::WithParamInterface<MutationCase> {};

TEST_P(DataMutationTest, EndsInAClearErrorOrStaysPlayable) {
    const MutationCase& c = GetParam();
    Json data = Read(c.file);
    c.spoil(data);
    Write(c.file, data);
    // An empty message needs its own branch: as a substring it would still demand an error that
    // names the file.
    if (std::string(c.message).empty()) {
        EXPECT_EQ(LoadFailure(), "");
    } else {
        EXPECT_THAT(LoadFailure(), HasSubstr(std::string("data/") + c.file + ": " + c.message));
    }
}

// Both corners must be in the file, because indexing a Json object that can be changed adds a
// missing key as null.
void SwapCorners(Json& range) {
    std::swap(range["Min"], range["Max"]);
}

// The first key may stand at 0. The second, keys[1], is the first that fails to rise, and so it is
// the one the message names.
void EveryKeyAtZero(Json& poses) {
    for (Json& figure : poses["figures"])
        for (Json& pose : figure["poses"])
            for (Json& track : pose["tracks"])
                for (Json& key : track["keys"])
                    key["t"] = 0;
}

// Prices the whole list, because one affordable product is enough for the file to be accepted, as
// the OneProductBeyondReach row shows.
void EveryProductCosting(Json& merchandise, double shortNumber, int magnitude) {
    for (Json& product : merchandise["merchandise"])
        product["merchLaunchCost"] = {{"shortNumber", shortNumber}, {"magnitude", magnitude}};
}

// Puts the twelve fielders on one point. The error names the second of this list as standing on
// the first.
void EveryFielderAt(Json& field, const Json& where) {
    for (const char* position :
         {"FineLegPos", "LegGullyPos", "SquareLegPos", "MidWicketPos", "MidOnPos", "LongOnPos",
          "MidOffPos", "LongOffPos", "CoverPos", "PointPos", "GullyPos", "ThirdManPos"})
        field[position] = where;
}

// Where a change breaks several rules, the message shows which is reported. With OneRun and
// SixRuns swapped, TwoRuns is the first area no longer beyond the one before it. Erasing delivery
// 4 removes the fifth, and fewer than five are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataMutationTest,
    testing::Values(
        MutationCase{"ADeliveryTooMany", "bowling.json",
                     [](Json& d) { d["bowlers"][0]["deliveries"].push_back("Yorker"); },
                     "bowlers[0].deliveries: at most 5 deliveries"},
        MutationCase{"FewerDeliveries", "bowling.json",
                     [](Json& d) { d["bowlers"][0]["deliveries"].erase(4); }, ""},
        MutationCase{"AHugeRunArea", "field.json",
                     [](Json& d) {
                         // 1e9 is an ordinary finite number, so it parses without overflow and
                         // only the distance limit can refuse it.
                         d["SixRuns"]["Max"] = {0, 0, 1e9};
                     },
                     "SixRuns.Max: lies further than 200 m out"},
        MutationCase{"AHugeBounceRange", "field.json",
                     [](Json& d) {
                         d["GoodLengthPos"]["Min"] = {0, 0, 1e9};
                     },
                     "GoodLengthPos.Min: lies further than 200 m out"},
        MutationCase{"RunAreasOutOfOrder", "field.json",
                     [](Json& d) { std::swap(d["OneRun"], d["SixRuns"]); },
                     "TwoRuns: must lie further from the RefPosition than OneRun"},
        MutationCase{"ASixShorterThanAFour", "field.json",
                     [](Json& d) { d["SixRuns"] = d["OneRun"]; },
                     "SixRuns: must lie further from the RefPosition than FourRuns"},
        MutationCase{"ABounceBehindTheWicket", "field.json",
                     [](Json& d) { std::swap(d["BouncerLengthPos"], d["BeyondPitchPos"]); },
                     "BouncerLengthPos: the ball must bounce in front of the WicketLinePos"},
        MutationCase{"ABallThatNeverReachesTheBatsman", "field.json",
                     [](Json& d) {
                         // Both corners are replaced by a small range, z 20 to 25, so that the
                         // carry rule and not the 200 m limit refuses it.
                         d["BeyondPitchPos"] = {{"Min", {0, 0, 20}}, {"Max", {0, 0, 25}}};
                     },
                     "BeyondPitchPos: the ball must carry past the WicketLinePos"},
        MutationCase{"ABallWideOfTheCrease", "field.json",
                     [](Json& d) {
                         d["WideLinePos"]["Max"] = {50, 0, -15};
                     },
                     "WideLinePos: x must lie within the crease"},
        MutationCase{"EveryFielderAtZero", "field.json",
                     [](Json& d) {
                         EveryFielderAt(d, {0, 0, 0});
                     },
                     "LegGullyPos: stands on FineLegPos"},
        MutationCase{
            "CornersGivenEitherWayRound", "field.json",
            [](Json& d) {
                // The empty message makes this a rule of the format: Min and Max may be given in
                // either order, for bounce, run and shot ranges alike.
                for (const char* range : {"YorkerPos", "OneRun", "OnDrivePos", "PitchLength"})
                    SwapCorners(d[range]);
            },
            ""},
        MutationCase{
            "AnUnknownJoint", "figure_poses.json",
            [](Json& d) { d["figures"][0]["poses"][0]["tracks"][0]["joint"] = "Tail"; },
            "figures[0] \"Batsman\".poses[0].tracks[0]: field 'joint': \"Tail\" is no joint"},
        MutationCase{"EveryKeyTimeAtZero", "figure_poses.json", EveryKeyAtZero,
                     "figures[0] \"Batsman\".poses[0].tracks[0].keys[1]: field 't': must rise"},
        MutationCase{"ACardFarOffTheScreen", "tutorial.json",
                     [](Json& d) {
                         // 1e30 still fits a float, so the card is refused for its place and not
                         // for an overflow.
                         d["steps"][0]["entries"][0]["cardPosition"] = {{"x", 0}, {"y", 1e30}};
                     },
                     "steps[0] \"Nation\".entries[0].cardPosition: field 'y': puts the card off"},
        MutationCase{"ACardWithoutAPosition", "tutorial.json",
                     [](Json& d) { d["steps"][0]["entries"][0].erase("cardPosition"); }, ""},
        MutationCase{"AnEntryWithoutAScreen", "tutorial.json",
                     [](Json& d) { d["steps"][2]["entries"][0].erase("screen"); }, ""},
        MutationCase{"NoBusinesses", "businesses.json",
                     [](Json& d) { d["businesses"] = Json::array(); },
                     "no businesses: the first run's lesson would have none to launch"},
        MutationCase{"EveryProductCosting1e300", "merchandise.json",
                     [](Json& d) { EveryProductCosting(d, 1e300, 0); },
                     "a new club owning India cannot pay for its first product"},
        MutationCase{"EveryProductAtTheTopMagnitude", "merchandise.json",
                     [](Json& d) { EveryProductCosting(d, 1, 100); },
                     "a new club owning India cannot pay for its first product"},
        MutationCase{
            "OneProductBeyondReach", "merchandise.json",
            [](Json& d) {
                // Only the first product is out of reach; the others keep their prices and a new
                // club can still buy one.
                d["merchandise"][0]["merchLaunchCost"] = {{"shortNumber", 1e300}, {"magnitude", 0}};
            },
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The parser keeps only the last of two equal keys, so the text itself is spoilt here.
TEST_F(AuthoredDataTest, AFieldGivenTwiceIsRefused) {
    std::string text = Text("tutorial.json");
    // Has to match the file's text to the character, spaces included. The first match is taken,
    // and the error expected below places it in the first entry of the first step.
    const std::string card = R"("cardPosition": {"x": 0, "y": 404})";
    const size_t at = text.find(card);
    ASSERT_NE(at, std::string::npos);
    Write("tutorial.json",
          text.insert(at + card.size(), R"(, "cardPosition": {"x": 0, "y": 9999})"));
    EXPECT_THAT(LoadFailure(), HasSubstr("data/tutorial.json: steps[0].entries[0]: field "
                                         "'cardPosition': a second field of that name"));
}

}  // namespace
