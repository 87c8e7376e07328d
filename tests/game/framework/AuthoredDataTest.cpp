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
    std::string Text(const std::string& file) const { return folder.ReadFile("data/" + file); }
    void Write(const std::string& file, const std::string& text) const {
        folder.WriteFile("data/" + file, text);
    }
    Json Read(const std::string& file) const { return Json::parse(Text(file)); }
    void Write(const std::string& file, const Json& json) const { Write(file, json.dump(2)); }

  protected:
    void SetUp() override {
        engine::AssetDatabase::Clear();
        std::filesystem::copy(std::string(CREASE_ASSET_DIR) + "/data", folder.File("data"));
    }
    void TearDown() override { engine::AssetDatabase::Clear(); }

    std::string LoadFailure() const {
        std::string error;
        return Game::LoadData(folder.Path(), error) ? "" : error;
    }

    test_support::TempFolder folder;
};

TEST_F(AuthoredDataTest, TheShippedDataLoads) {
    EXPECT_EQ(LoadFailure(), "");
}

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
    const size_t at = text.find(c.authored);
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.authored;
    Write(c.file, text.replace(at, std::string(c.authored).size(), c.spoilt));
    EXPECT_THAT(LoadFailure(),
                HasSubstr(std::string("data/") + c.file + ": " + c.message + ": number overflow"));
}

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
        OverflowCase{"settings.json", R"("https://games.brevane.example/portal")", "1e400",
                     "field 'portalAddress'"}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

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

void KeepPlayersOf(const AuthoredDataTest& test, const std::string& nation, size_t count) {
    Json players = test.Read("players.json");
    Json kept = Json::array();
    size_t ofNation = 0;
    for (const Json& player : players["players"]) {
        if (player["playerNationality"] != nation || ofNation++ < count)
            kept.push_back(player);
    }
    players["players"] = kept;
    test.Write("players.json", players);
}

void SetEverySponsor(const AuthoredDataTest& test, const char* amount, double shortNumber,
                     int magnitude) {
    Json sponsors = test.Read("sponsors.json");
    for (Json& sponsor : sponsors["sponsors"])
        sponsor[amount] = {{"shortNumber", shortNumber}, {"magnitude", magnitude}};
    test.Write("sponsors.json", sponsors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableDataTest,
    testing::Values(
        UnplayableCase{"NoPlayers",
                       [](const AuthoredDataTest& t) {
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

}  // namespace
