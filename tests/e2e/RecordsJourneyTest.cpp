// The records of whole seasons played by the real game headless: a records file that does not
// read is set aside and play goes on; every match line names the margin and the top scorer that
// the kept scorecard has, and each season ends with the leading run scorer the records agree on.
#include "game/season/RecordsBook.h"
#include "game/season/RecordsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Climbs two levels from the running test binary, so a test at build/tests/records would find
// build/crease. The error_code overload keeps a failed read from throwing; the path then comes out
// as plain "crease".
fs::path GameBinary() {
    std::error_code code;
    return fs::read_symlink("/proc/self/exe", code).parent_path().parent_path() / "crease";
}

// A file that is missing or cannot be opened reads as an empty string, so a caller's comparison
// fails instead of throwing.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordsJourneyTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders; the remove_all below clears what an earlier process with the same id left
        // behind.
        folder = fs::temp_directory_path() / ("crease-records-journey-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override {
        // With an error code passed in, a failed clean-up is ignored rather than thrown out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The lines autoplay said, one per match and one per season's end among them.
    std::vector<std::string> Autoplay(int seasons) {
        // The timeout turns a hung game into a non-zero status, and the fixed seed asks for the
        // same play on every run. Standard error is redirected after standard output, so the log
        // warnings and the autoplay lines land in the same file. The single quotes let the paths
        // hold spaces.
        const std::string command = "timeout 300 '" + GameBinary().string() +
                                    "' --headless --log-level warning --seed 3 --data-dir '" +
                                    (folder / "data").string() + "' --autoplay " +
                                    std::to_string(seasons) + " >'" +
                                    (folder / "output.txt").string() + "' 2>&1";
        status = std::system(command.c_str());
        output = Read(folder / "output.txt");
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path folder;
    std::string output;
    int status = -1;
};

TEST_F(RecordsJourneyTest, ACorruptFileIsSetAsideAndEveryMatchOfTheSeasonsIsKept) {
    // The stream is a temporary, so it is closed and its text is on disk before the game starts.
    std::ofstream(folder / "data" / RecordsFile::FILE_NAME) << "torn by a crash";
    const std::vector<std::string> lines = Autoplay(2);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(Read(folder / "data" / (std::string(RecordsFile::FILE_NAME) + ".corrupt-1")),
              "torn by a crash");
    EXPECT_NE(output.find("is no records file"), std::string::npos) << "said once in the log";
    // Loads the file afresh from disk, so what follows checks what the game wrote rather than what
    // it printed.
    const RecordsFile::Loaded loaded =
        RecordsFile((folder / "data" / RecordsFile::FILE_NAME).string()).Load();
    EXPECT_TRUE(loaded.notice.empty()) << loaded.notice;
    const RecordsBook book(loaded.matches);
    ASSERT_EQ(book.Cards().size(), 14u);
    EXPECT_EQ(book.Seasons(), (std::vector<int>{1, 2}));
    // regex_match needs the whole line to fit. Groups 1 and 2 pick the season and match, 3 is the
    // runs scored, 4 the result, 5 and 6 the top scorer's name and runs.
    const std::regex matchLine(
        R"(autoplay: season (\d+) match (\d+): .*, scored (\d+) in .* overs, (.*), top scorer (.*) (\d+) \((\d+)\), prize .*)");
    const std::regex leaderLine(R"(autoplay: season (\d+) leading run scorer: (.*), (\d+) runs)");
    int matches = 0, leaders = 0;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, matchLine)) {
            const auto cards = book.SeasonCards(std::stoi(m[1]));
            const int number = std::stoi(m[2]);
            // Match numbers start again in each season, so the search goes through one season's
            // cards only. The list holds pointers, hence the double step through (*card) below.
            auto card = std::find_if(cards.begin(), cards.end(),
                                     [&](const Scorecard* c) { return c->sheet.match == number; });
            ASSERT_NE(card, cards.end()) << line;
            EXPECT_EQ((*card)->runs, std::stoi(m[3])) << line;
            EXPECT_EQ((*card)->Result(), m[4].str()) << line;
            ASSERT_NE((*card)->TopScorer(), nullptr) << line;
            EXPECT_EQ((*card)->TopScorer()->name, m[5].str()) << line;
            EXPECT_EQ((*card)->TopScorer()->runs, std::stoi(m[6])) << line;
            ++matches;
        } else if (std::regex_match(line, m, leaderLine)) {
            const std::vector<CareerFigures> season = book.SeasonRuns(std::stoi(m[1]));
            ASSERT_FALSE(season.empty()) << line;
            // Takes the first entry as the leader, so this holds only while SeasonRuns puts the
            // most runs first.
            EXPECT_EQ(season.front().runs, std::stoi(m[3])) << line;
            ++leaders;
        }
    }
    // A line that fits neither pattern is passed over in the loop, so a changed wording would skip
    // its checks without a sound; these two counts catch that.
    EXPECT_EQ(matches, 14) << output;
    EXPECT_EQ(leaders, 2) << output;
}

}  // namespace
