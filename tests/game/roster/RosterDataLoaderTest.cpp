// The shipped roster data and the checks that stop start-up on a broken data file.
#include "tests/support/TempFolder.h"

#include "engine/core/AssetDatabase.h"
#include "game/framework/GameAssets.h"
#include "game/roster/Overseer.h"
#include "game/roster/Player.h"
#include "game/roster/RosterDataLoader.h"
#include "game/roster/Team.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

using testing::HasSubstr;

// The asset database is shared by the whole process, so it is emptied on both sides of a test:
// assets left by an earlier test would spoil the counts, and this test's assets must not reach the
// next one. The pointers in data are for use within the test body, before TearDown clears the
// database.
class RosterDataTest : public testing::Test {
  protected:
    void SetUp() override { engine::AssetDatabase::Clear(); }
    void TearDown() override { engine::AssetDatabase::Clear(); }
    RosterData data;
    std::string error;
};

TEST_F(RosterDataTest, ShippedDataLoadsEveryTeamPlayerAndOverseer) {
    ASSERT_TRUE(RosterDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    EXPECT_EQ(data.teams.size(), 8u);
    std::set<Nationality> nations;
    for (const Team* team : data.teams)
        nations.insert(team->teamNationality);
    // Eight teams with eight distinct nations means that no nation has two teams.
    EXPECT_EQ(nations.size(), 8u);
    // The loader's list and the database must agree, so that no player is registered without being
    // listed, or the reverse.
    EXPECT_EQ(engine::AssetDatabase::All<Player>().size(), data.players.size());
    int users = 0;
    for (const Overseer* overseer : data.overseers) {
        // The comparison adds 1 for a user's overseer and 0 for an AI one.
        users += overseer->controlMode == ControlMode::Player;
        EXPECT_NE(overseer->assignedTeam, nullptr) << overseer->overseerIdentifier;
    }
    EXPECT_EQ(users, 1);
    EXPECT_GE(data.overseers.size(), 2u) << "the user's overseer and at least one AI";
}

// Tallies the shipped players by nation and then checks each nation, so an edit to the data that
// leaves one nation short is reported with that nation's number.
TEST_F(RosterDataTest, EveryNationHasAFullPoolOfEveryGradeAndAnOpenXI) {
    ASSERT_TRUE(RosterDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    std::map<Nationality, int> pool;
    std::map<Nationality, int> selected;
    std::map<Nationality, std::set<int>> grades;
    for (const Player* player : data.players) {
        ++pool[player->playerNationality];
        // Adding a bool counts the selected players. It also creates the nation's entry at 0, so a
        // nation with nobody selected still appears and fails the check below.
        selected[player->playerNationality] += player->isSelected;
        grades[player->playerNationality].insert(player->PlayerPerformanceToStarConversion());
    }
    EXPECT_EQ(pool.size(), 8u);
    for (const auto& [nation, count] : pool) {
        const int n = static_cast<int>(nation);
        EXPECT_GE(count, 16) << "nation " << n;
        // The inner parentheses keep the commas between the braces from being read as separate
        // macro arguments.
        EXPECT_EQ(grades[nation], (std::set<int>{1, 2, 3, 4})) << "nation " << n;
        EXPECT_GT(selected[nation], 0) << "nation " << n;
        // Fewer than eleven, so the first auction has places to fill and players to choose.
        EXPECT_LT(selected[nation], Team::PLAYING_XI_LIMIT) << "nation " << n;
    }
}

// A data folder with the shipped files, one of which is replaced.
class BrokenRosterDataTest : public RosterDataTest {
  protected:
    // The shipped files are copied first and the replacement is written over them. In the other
    // order the copy would put the shipped file back and the test would load good data.
    void Replace(const std::string& file, const std::string& content) {
        // The file names include the data subfolder, and copy_file does not create missing
        // directories.
        std::filesystem::create_directories(folder.File("data"));
        for (const char* name : {RosterDataLoader::TEAMS_FILE, RosterDataLoader::PLAYERS_FILE,
                                 RosterDataLoader::OVERSEERS_FILE}) {
            std::filesystem::copy_file(GameAssets::Folder() + "/" + name, folder.File(name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        folder.WriteFile(file, content);
    }
    // Gives each test its own folder, so a broken file stays out of the shipped data and out of
    // other tests.
    test_support::TempFolder folder;
};

// The file replaced is not always the file blamed. NationWithoutTeam replaces the teams file, yet
// the message names the players file, where the nation without a team is used.
struct BrokenCase {
    const char* name;
    const char* file;
    const char* content;
    // The file named in the message comes first.
    std::vector<const char*> messageParts;
};

class BrokenRosterFileTest : public BrokenRosterDataTest,
                             public testing::WithParamInterface<BrokenCase> {};

// Each row breaks one file and leaves the other two as shipped, so the failure comes from that one
// change. The message is matched in parts, which leaves its exact wording free.
TEST_P(BrokenRosterFileTest, StopsWithAMessageNamingFileEntryAndField) {
    const BrokenCase& c = GetParam();
    Replace(c.file, c.content);
    EXPECT_FALSE(RosterDataLoader::Load(folder.Path(), data, error));
    for (const char* part : c.messageParts)
        EXPECT_THAT(error, HasSubstr(part));
    // A failure must also undo what was read before it. With NationWithoutTeam the teams file is
    // valid and the fault shows only at the players, yet no team may stay in the database.
    EXPECT_EQ(engine::AssetDatabase::Count(), 0u) << "nothing is half loaded";
    EXPECT_TRUE(data.players.empty());
}

// Valid in itself, but it covers India alone, so the shipped players of the other nations are left
// without a team.
constexpr const char* ONE_TEAM = R"({"teams": [{"teamNationality": "India",
    "teamFanFollowers": {"shortNumber": 1, "magnitude": 1}}]})";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRosterFileTest,
    testing::Values(
        BrokenCase{"NotJson",
                   "data/players.json",
                   "{\"players\": [",
                   {"data/players.json", "not valid JSON"}},
        BrokenCase{"NoArray", "data/teams.json", "{}", {"data/teams.json", "'teams'"}},
        BrokenCase{
            "RatingZero",
            "data/players.json",
            R"({"players": [{"playerName": "A", "playerPerformance": 0,
                       "playerNationality": "India"}]})",
            {"data/players.json", "players[0] \"A\"", "playerPerformance", "outside (0, 100]"}},
        BrokenCase{"RatingAboveHundred",
                   "data/players.json",
                   R"({"players": [{"playerName": "B", "playerPerformance": 100.5,
                       "playerNationality": "India"}]})",
                   {"data/players.json", "players[0] \"B\"", "playerPerformance"}},
        BrokenCase{
            "RatingIsText",
            "data/players.json",
            R"({"players": [{"playerName": "C", "playerPerformance": "50",
                       "playerNationality": "India"}]})",
            {"data/players.json", "players[0] \"C\"", "playerPerformance", "expected a number"}},
        BrokenCase{"UnknownNation",
                   "data/players.json",
                   R"({"players": [{"playerName": "D", "playerPerformance": 5,
                       "playerNationality": "Narnia"}]})",
                   {"data/players.json", "players[0] \"D\"", "playerNationality", "\"Narnia\""}},
        BrokenCase{"DisplayNameIsNoNation",
                   "data/teams.json",
                   R"({"teams": [{"teamNationality": "West Indies",
                       "teamFanFollowers": {"shortNumber": 1, "magnitude": 1}}]})",
                   {"data/teams.json", "teams[0] \"West Indies\"", "teamNationality"}},
        BrokenCase{"NationWithoutTeam",
                   "data/teams.json",
                   ONE_TEAM,
                   {"data/players.json", "playerNationality", "no team of that nation"}},
        BrokenCase{"MissingName",
                   "data/players.json",
                   R"({"players": [{"playerPerformance": 5, "playerNationality": "India"}]})",
                   {"data/players.json", "players[0]", "playerName", "missing"}},
        BrokenCase{"MisspeltField",
                   "data/players.json",
                   R"({"players": [{"playerName": "E", "playerPerformance": 5,
                       "playerNationality": "India", "isSelcted": true}]})",
                   {"data/players.json", "players[0] \"E\"", "isSelcted", "unknown field"}},
        BrokenCase{"DuplicatePlayer",
                   "data/players.json",
                   R"({"players": [
                       {"playerName": "F", "playerPerformance": 5, "playerNationality": "India"},
                       {"playerName": "F", "playerPerformance": 9, "playerNationality": "India"}]})",
                   {"data/players.json", "players[1] \"F\"", "playerName"}},
        BrokenCase{"UnknownInjury",
                   "data/players.json",
                   R"({"players": [{"playerName": "G", "playerPerformance": 5,
                       "playerNationality": "India", "injuryLevel": "COUNT"}]})",
                   {"data/players.json", "players[0] \"G\"", "injuryLevel"}},
        BrokenCase{"NegativeFollowers",
                   "data/teams.json",
                   R"({"teams": [{"teamNationality": "India",
                       "teamFanFollowers": {"shortNumber": -1, "magnitude": 1}}]})",
                   {"data/teams.json", "teams[0] \"India\".teamFanFollowers", "shortNumber"}},
        BrokenCase{"MagnitudeTooLarge",
                   "data/overseers.json",
                   R"({"overseers": [{"overseerIdentifier": "U", "controlMode": "Player",
                       "money": {"shortNumber": 1, "magnitude": 101}}]})",
                   {"data/overseers.json", "overseers[0] \"U\".money", "magnitude"}},
        BrokenCase{"UnknownControlMode",
                   "data/overseers.json",
                   R"({"overseers": [{"overseerIdentifier": "U", "controlMode": "Human"}]})",
                   {"data/overseers.json", "overseers[0] \"U\"", "controlMode", "Player, AI"}},
        BrokenCase{"NoUsersOverseer",
                   "data/overseers.json",
                   R"({"overseers": [{"overseerIdentifier": "R", "controlMode": "AI"}]})",
                   {"data/overseers.json", "controlMode \"Player\""}},
        BrokenCase{"DuplicateOverseer",
                   "data/overseers.json",
                   R"({"overseers": [{"overseerIdentifier": "U", "controlMode": "Player"},
                       {"overseerIdentifier": "U", "controlMode": "AI"}]})",
                   {"data/overseers.json", "overseers[1] \"U\"", "overseerIdentifier"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries 0 to 10 fill the eleven places of the XI, so the twelfth, players[11], is the first that
// can be refused, and the message must name it.
TEST_F(BrokenRosterDataTest, TwelveSelectedPlayersOfOneNationAreRefused) {
    std::string players = R"({"players": [)";
    for (int i = 0; i < 12; ++i) {
        // JSON allows no trailing comma, so the separator goes before every entry but the first.
        if (i)
            players += ",";
        // The number is spliced in after the P, giving P0 to P11. The names have to differ, or the
        // check for duplicate players would fail first.
        players +=
            R"({"playerName": "P)" + std::to_string(i) +
            R"(", "playerPerformance": 5, "playerNationality": "India", "isSelected": true})";
    }
    Replace("data/players.json", players + "]}");
    EXPECT_FALSE(RosterDataLoader::Load(folder.Path(), data, error));
    EXPECT_THAT(error, HasSubstr("players[11] \"P11\""));
    EXPECT_THAT(error, HasSubstr("isSelected"));
}

TEST_F(BrokenRosterDataTest, AMissingFileIsNamed) {
    // Used here to fill the folder with all three files; the empty content does not matter,
    // because the file is removed next. Only the overseers file is then absent, and the error
    // can't come from another one.
    Replace("data/overseers.json", "");
    std::filesystem::remove(folder.File("data/overseers.json"));
    EXPECT_FALSE(RosterDataLoader::Load(folder.Path(), data, error));
    EXPECT_THAT(error, HasSubstr("data/overseers.json"));
}

}  // namespace
