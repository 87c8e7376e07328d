/*
 * Runs the records command in-process on a file of two hand-made matches and checks what it prints
 * and returns. The fixture writes that file into a temporary folder before each test, and RunTool
 * turns the command's two output streams into strings. The expected figures follow from the balls
 * in TwoMatches, so a ball changed there shifts the JSON, the CSV and the careers together. Status
 * 0 goes with output, 1 with a file that does not read as records and 2 with wrong arguments.
 */
#include "app/crease-tool/RecordsCommand.h"
#include "tests/support/TempFolder.h"

#include "game/season/RecordsFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using test_support::TempFolder;

// Two matches: a chase won and one lost with a catch in it.
std::vector<MatchSheet> TwoMatches() {
    MatchSheet won;
    won.season = 1;
    won.match = 1;
    won.target = 11;
    won.opponent = "India";
    won.squad = {"Ash", "Bo", "Cy"};
    won.batters = {"Ash", "Bo"};
    won.bowlers = {"Pat"};
    won.fielders = {"Pat", "Fen"};
    // Striker, non-striker, runs: 4 + 1 + 6 = 11 meets the target without a wicket. The single
    // brings Bo on strike, so Ash ends on 5 from two balls.
    won.balls = {{0, 1, 4}, {0, 1, 1}, {1, 0, 6}};
    won.outcome = InningsOutcome::Won;
    won.endedBy = InningsEnd::TargetReached;
    MatchSheet lost = won;
    lost.match = 2;
    lost.target = 40;
    // The quotes in the name make the CSV test exercise its escaping.
    lost.opponent = "Quote \"Land\"";
    lost.batters = {"Ash", "Bo", "Cy"};
    // Fielder 1, Fen, takes the catch that removes Ash, and batter 2, Cy, comes in. With 2 + 0 + 1
    // = 3 runs against a target of 40, the side is 39 - 3 = 36 runs short of level.
    lost.balls = {{0, 1, 2}, {0, 1, 0, Dismissal::Caught, 1}, {2, 1, 1}};
    lost.maxOvers = 1;
    // Dot balls from Bo fill the single over up to its six balls, so the innings does end by
    // overs.
    lost.balls.resize(6, BallFacts{1, 2, 0});
    lost.outcome = InningsOutcome::Lost;
    lost.endedBy = InningsEnd::OversDone;
    return {won, lost};
}

int RunTool(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = RunRecordsCommand(args, o, e);
    out = o.str();
    err = e.str();
    return status;
}

class RecordsCommandTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(RecordsFile(path).Write(TwoMatches(), error)) << error;
    }
    // Must stay declared before path, whose initialiser calls it; members are built in order of
    // declaration.
    TempFolder folder;
    std::string path = folder.File(RecordsFile::FILE_NAME);
};

TEST_F(RecordsCommandTest, JsonHoldsEveryCardWithRunsAddingUpToTheTotal) {
    std::string out, err;
    ASSERT_EQ(RunTool({path}, out, err), 0) << err;
    const nlohmann::json json = nlohmann::json::parse(out);
    ASSERT_EQ(json["seasons"].size(), 1u);
    const auto& matches = json["seasons"][0]["matches"];
    ASSERT_EQ(matches.size(), 2u);
    for (const auto& match : matches) {
        int runs = 0;
        for (const auto& batter : match["batting"])
            runs += batter["runs"].get<int>();
        EXPECT_EQ(runs, match["runs"].get<int>()) << match["match"];
    }
    // Three balls of the default twenty overs are gone: 120 - 3 = 117.
    EXPECT_EQ(matches[0]["result"], "won by 10 wickets with 117 balls left");
    EXPECT_EQ(matches[1]["batting"][0]["dismissal"], "c Fen b Pat");
    EXPECT_EQ(matches[1]["result"], "lost by 36 runs");
    const auto& careers = json["careers"];
    ASSERT_EQ(careers.size(), 3u);
    EXPECT_EQ(careers[0]["name"], "Ash");
    // 5 in the match won and 2 in the match lost.
    EXPECT_EQ(careers[0]["runs"], 7);
    EXPECT_EQ(careers[0]["matches"], 2);
    EXPECT_EQ(json["club_records"][0]["value"], "11/0");
}

TEST_F(RecordsCommandTest, CsvHasOneQuotedRowPerBatterInnings) {
    std::string out, err;
    ASSERT_EQ(RunTool({path, "--csv"}, out, err), 0) << err;
    std::istringstream lines(out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    // The header, two batters of the first match and three of the second.
    ASSERT_EQ(rows.size(), 1u + 2 + 3);
    EXPECT_EQ(rows[0].rfind("season,match,opponent,batter,runs", 0), 0u);
    EXPECT_EQ(rows[1],
              "1,1,\"India\",\"Ash\",5,2,1,0,250.00,\"not out\",\"won by 10 wickets with 117 balls "
              "left\"");
    // Row 4 is the second batter of the second match; a quote inside a quoted field is written
    // twice.
    EXPECT_NE(rows[4].find("\"Quote \"\"Land\"\"\""), std::string::npos) << rows[4];
}

TEST_F(RecordsCommandTest, AFileThatIsNoRecordsIsSaidAndLeftWhereItIs) {
    folder.WriteFile("other.txt", "hello");
    std::string out, err;
    EXPECT_EQ(RunTool({folder.File("other.txt")}, out, err), 1);
    EXPECT_NE(err.find("is no records file"), std::string::npos) << err;
    // The command only reads: unlike RecordsFile::Load, it does not rename a file it cannot read.
    EXPECT_EQ(folder.ReadFile("other.txt"), "hello");
}

TEST_F(RecordsCommandTest, BadArgumentsPrintTheUsage) {
    // No argument, an empty file name, an unknown option, and one argument too many.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {""}, {path, "--tsv"}, {path, "--csv", "more"}}) {
        std::string out, err;
        EXPECT_EQ(RunTool(args, out, err), 2);
        EXPECT_NE(err.find("usage: crease-tool records FILE [--csv]"), std::string::npos);
    }
}

}  // namespace
