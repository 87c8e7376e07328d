/*
 * Checks the records from their text form up to the figures added from them. Match builds
 * repeatable innings by arithmetic; the codec tests send them through Encode and Decode, and the
 * file tests keep them on disk in a temporary folder. There the main file, its backup and a
 * numbered ".corrupt-1" copy are followed through missing, torn and overwritten files, and through
 * a child process killed while writing. The last tests add the same innings up in a RecordsBook
 * and compare cards, careers and club records with each other.
 */
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

#include "game/season/RecordsBook.h"
#include "game/season/RecordsCodec.h"
#include "game/season/RecordsFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using test_support::TempFolder;

// A whole innings of twenty overs (or to the tenth wicket), every kind of ball in it.
MatchSheet Match(int season, int match) {
    // Everything below depends on season and match alone, so a test can build the same sheet twice
    // and compare it, with no random source involved.
    MatchSheet sheet;
    sheet.season = season;
    sheet.match = match;
    sheet.target = 150 + match;
    sheet.bowlingSeed = static_cast<unsigned>(season * 100 + match);
    sheet.club = "England";
    sheet.opponent = "West Indies";
    sheet.squad = {"Ash Ames", "Bo Bell",  "Cy Cook",  "Di Dent",  "Ed Evans", "Fi Fox",
                   "Gus Gray", "Hal Hunt", "Ida Iles", "Jo Jones", "Kit Knox"};
    sheet.bowlers = {"Pat Pike", "Quin Quy", "Ray Rust", "Sol Sand", "Tam Tate"};
    sheet.fielders = {"Pat Pike", "Quin Quy", "Ray Rust", "Sol Sand", "Tam Tate",
                      "Uma Urr",  "Vic Vane", "Wes Wold", "Xan Xu",   "Yul Yates"};
    // Striker and other index sheet.batters, the order of coming in; next indexes the squad, the
    // name still to come.
    int striker = 0, other = 1, next = 2;
    sheet.batters = {sheet.squad[0], sheet.squad[1]};
    for (int ball = 0; ball < 120; ++ball) {
        BallFacts facts;
        facts.striker = striker;
        facts.nonStriker = other;
        // 7 and 13 share no factor, so 13 balls in a row meet each kind once. Season and match
        // shift where the round begins, by their sum alone: Match(1, 2) and Match(2, 1) hold the
        // same balls, Match(1, 1) others.
        const int kind = (ball * 7 + season + match) % 13;
        // A wicket here needs a new batter, and two of the eleven are in from the start, so at
        // most nine fall. In Match(1, 1) they come at balls 7, 20, 33 and so on to 111, counted
        // from 0.
        if (kind == 12 && next < 11) {
            facts.out = ball % 2 ? Dismissal::Bowled : Dismissal::Caught;
            // The catcher is an index into the ten fielders, hence the remainder by 10; a bowled
            // batter has none.
            facts.catcher = facts.out == Dismissal::Caught ? ball % 10 : BallFacts::NOBODY;
            sheet.balls.push_back(facts);
            sheet.batters.push_back(sheet.squad[static_cast<size_t>(next)]);
            // The new batter takes the striker's end, and the partner keeps his index. The name
            // has to be pushed first, as the index is taken from the grown list.
            striker = static_cast<int>(sheet.batters.size()) - 1;
            ++next;
            continue;
        }
        // A wicket's kind once the side is all out is a dot ball.
        facts.runs =
            std::vector<int>{0, 1, 1, 2, 4, 6, 0, 1, 3, 0, 2, 4, 0}[static_cast<size_t>(kind)];
        // A direction goes with runs only, one of 0 to 7; a dot ball must carry NO_DIRECTION.
        facts.direction = facts.runs ? ball % 8 : BallFacts::NO_DIRECTION;
        sheet.balls.push_back(facts);
        // The strike moves on runs alone, by the game's own rule; no swap is added at the end of
        // an over.
        if (Innings::RunsChangeStrike(facts.runs))
            std::swap(striker, other);
    }
    sheet.outcome = InningsOutcome::Lost;
    sheet.endedBy = InningsEnd::OversDone;
    return sheet;
}

std::vector<MatchSheet> Seasons(int seasons) {
    std::vector<MatchSheet> matches;
    for (int s = 1; s <= seasons; ++s) {
        // Seven matches a season, so Seasons(300) gives the 2100 sheets that the size test divides
        // by.
        for (int m = 1; m <= 7; ++m)
            matches.push_back(Match(s, m));
    }
    return matches;
}

TEST(RecordsCodec, AMatchReadsBackBallForBall) {
    // Two matches of one season and one of the next, so the season and match numbers are both seen
    // to change.
    const std::vector<MatchSheet> kept = {Match(1, 1), Match(1, 2), Match(2, 1)};
    std::string why;
    auto read = RecordsCodec::Decode(RecordsCodec::Encode(kept), why);
    ASSERT_TRUE(read) << why;
    // Fatal on purpose: the loop indexes the list that was read by the positions of the kept one.
    ASSERT_EQ(read->size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const MatchSheet& a = kept[i];
        const MatchSheet& b = (*read)[i];
        EXPECT_EQ(b.season, a.season);
        EXPECT_EQ(b.match, a.match);
        EXPECT_EQ(b.target, a.target);
        EXPECT_EQ(b.bowlingSeed, a.bowlingSeed);
        EXPECT_EQ(b.opponent, a.opponent);
        EXPECT_EQ(b.squad, a.squad);
        EXPECT_EQ(b.batters, a.batters);
        EXPECT_EQ(b.bowlers, a.bowlers);
        EXPECT_EQ(b.fielders, a.fielders);
        EXPECT_EQ(b.outcome, a.outcome);
        ASSERT_EQ(b.balls.size(), a.balls.size());
        for (size_t n = 0; n < a.balls.size(); ++n) {
            const BallFacts& x = a.balls[n];
            const BallFacts& y = b.balls[n];
            // Tied together, the six facts of a ball make one comparison, and a failure names the
            // match and the ball.
            EXPECT_EQ(std::tie(y.striker, y.nonStriker, y.runs, y.out, y.catcher, y.direction),
                      std::tie(x.striker, x.nonStriker, x.runs, x.out, x.catcher, x.direction))
                << "match " << i << " ball " << n;
        }
    }
}

TEST(RecordsCodec, ANameCannotBreakTheFile) {
    MatchSheet sheet = Match(1, 1);
    // The format is made of lines, with "|" between names. Kept as they are, these characters
    // would start a false line and turn one squad name into two.
    sheet.opponent = "Two\nLines";
    sheet.squad[0] = "Pipe|Name";
    std::string why;
    auto read = RecordsCodec::Decode(RecordsCodec::Encode({sheet}), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ((*read)[0].opponent, "Two Lines");
    // Still eleven names: the "|" did not split the first one.
    EXPECT_EQ((*read)[0].squad.size(), sheet.squad.size());
}

struct BrokenText {
    const char* name;
    std::string text;
};

class BrokenRecords : public testing::TestWithParam<BrokenText> {};

TEST_P(BrokenRecords, AreNoRecords) {
    std::string why;
    // A refusal has to come with a reason, since RecordsFile and the tools have nothing else to
    // tell the user.
    EXPECT_FALSE(RecordsCodec::Decode(GetParam().text, why));
    EXPECT_FALSE(why.empty());
}

std::string Whole() {
    // Two matches, so the closing line has to count 2; the row with "end 3" breaks just that. The
    // rows look for "end " from the back, because the same letters could occur earlier inside a
    // name.
    return RecordsCodec::Encode({Match(1, 1), Match(1, 2)});
}

// The first rows are no records or are cut from the good text. The last two are written by hand
// with one match each and differ from one another in two places: the ball "1x", and the 9 where
// the other row has outcome 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenRecords,
    testing::Values(BrokenText{"empty", ""}, BrokenText{"another file", "PNG\x89 image"},
                    BrokenText{"cut short", Whole().substr(0, Whole().size() / 2)},
                    BrokenText{"without its end", Whole().substr(0, Whole().rfind("end "))},
                    BrokenText{"a wrong count",
                               Whole().substr(0, Whole().rfind("end ")) + "end 3\n"},
                    BrokenText{"a broken ball",
                               std::string(RecordsCodec::HEADER) +
                                   "\nmatch 1 1 100 20 0 2 2\nclub a\nopponent b\nsquad \nbatters "
                                   "\nfielders \nbowlers \nballs 1x\nend 1\n"},
                    BrokenText{"an unknown outcome",
                               std::string(RecordsCodec::HEADER) +
                                   "\nmatch 1 1 100 20 0 9 2\nclub a\nopponent b\nsquad \nbatters "
                                   "\nfielders \nbowlers \nballs 1\nend 1\n"}),
    [](const testing::TestParamInfo<BrokenText>& info) {
        // GoogleTest allows no spaces in a test's name, so the row's words go through NamePart.
        return test_support::NamePart(info.param.name);
    });

TEST(RecordsFile, AMissingFileIsAnEmptyBookWithoutAWord) {
    TempFolder folder;
    RecordsFile file(folder.File(RecordsFile::FILE_NAME));
    RecordsFile::Loaded loaded = file.Load();
    EXPECT_TRUE(loaded.matches.empty());
    EXPECT_TRUE(loaded.notice.empty());
    // A file that does not exist is told apart from one that exists but cannot be read.
    EXPECT_FALSE(loaded.unreadable);
}

TEST(RecordsFile, ACorruptFileIsSetAsideSaidOnceAndTheRecordsStartAfresh) {
    TempFolder folder;
    folder.WriteFile(RecordsFile::FILE_NAME, "not records at all");
    RecordsFile file(folder.File(RecordsFile::FILE_NAME));
    RecordsFile::Loaded loaded = file.Load();
    EXPECT_TRUE(loaded.matches.empty());
    // Load itself does the renaming, so reading a corrupt file changes the folder.
    EXPECT_NE(loaded.notice.find("kept as records.txt.corrupt-1"), std::string::npos)
        << loaded.notice;
    EXPECT_EQ(loaded.setAside, "records.txt.corrupt-1");
    EXPECT_FALSE(loaded.fromBackup);
    EXPECT_EQ(folder.ReadFile(std::string(RecordsFile::FILE_NAME) + ".corrupt-1"),
              "not records at all");
    std::string error;
    // The corrupt file is out of the way by now, so Keep starts a new book with this match alone,
    // and the next Load finds nothing to report.
    ASSERT_TRUE(file.Keep(Match(1, 1), error)) << error;
    loaded = file.Load();
    EXPECT_TRUE(loaded.notice.empty()) << "said a second time: " << loaded.notice;
    EXPECT_TRUE(loaded.setAside.empty());
    EXPECT_EQ(loaded.matches.size(), 1u);
}

TEST(RecordsFile, ACorruptFileFallsBackOnItsBackup) {
    TempFolder folder;
    RecordsFile file(folder.File(RecordsFile::FILE_NAME));
    std::string error;
    ASSERT_TRUE(file.Keep(Match(1, 1), error)) << error;
    // The second Keep is what creates the backup: the file holding match 1 alone moves there, and
    // the new file holds both. So match 2 is lost with the torn file and one match comes back.
    ASSERT_TRUE(file.Keep(Match(1, 2), error)) << error;
    folder.WriteFile(RecordsFile::FILE_NAME, "torn");
    RecordsFile::Loaded loaded = file.Load();
    ASSERT_EQ(loaded.matches.size(), 1u);
    EXPECT_EQ(loaded.matches[0].match, 1);
    EXPECT_NE(loaded.notice.find("backup"), std::string::npos) << loaded.notice;
    EXPECT_EQ(loaded.setAside, "records.txt.corrupt-1");
    EXPECT_TRUE(loaded.fromBackup);
}

// The file a match is added to becomes the backup by rename, not by a second read and write.
TEST(RecordsFile, TheFileBeforeAMatchBecomesItsBackup) {
    TempFolder folder;
    const std::string path = folder.File(RecordsFile::FILE_NAME);
    RecordsFile file(path);
    std::string error;
    ASSERT_TRUE(file.Keep(Match(1, 1), error)) << error;
    const std::string first = folder.ReadFile(RecordsFile::FILE_NAME);
    // The inode number stays with a file through a rename, while a copy would get another. The old
    // file lives on as the backup, so its number cannot have been given to a new one.
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_TRUE(file.Keep(Match(1, 2), error)) << error;
    struct stat backup {};
    ASSERT_EQ(stat(file.BackupPath().c_str(), &backup), 0);
    EXPECT_EQ(backup.st_ino, before.st_ino);
    EXPECT_EQ(folder.ReadFile(std::string(RecordsFile::FILE_NAME) + RecordsFile::BACKUP_SUFFIX),
              first);
    EXPECT_EQ(file.Load().matches.size(), 2u);
}

// Writing over a file that holds no records keeps it aside; the good backup stays the backup.
TEST(RecordsFile, AWriteOverAFileThatIsNoRecordsKeepsItAside) {
    TempFolder folder;
    RecordsFile file(folder.File(RecordsFile::FILE_NAME));
    std::string error;
    ASSERT_TRUE(file.Keep(Match(1, 1), error)) << error;
    ASSERT_TRUE(file.Keep(Match(1, 2), error)) << error;
    const std::string backup = std::string(RecordsFile::FILE_NAME) + RecordsFile::BACKUP_SUFFIX;
    const std::string goodBackup = folder.ReadFile(backup);
    folder.WriteFile(RecordsFile::FILE_NAME, "torn");
    // Write replaces the whole book, unlike Keep, which adds to it. Had the torn file become the
    // backup here as a good one does, it would have overwritten the last copy that reads.
    ASSERT_TRUE(file.Write({Match(2, 1)}, error)) << error;
    EXPECT_EQ(folder.ReadFile(std::string(RecordsFile::FILE_NAME) + ".corrupt-1"), "torn");
    EXPECT_EQ(folder.ReadFile(backup), goodBackup);
    // Just Match(2, 1): the list written is not merged with the backup's.
    ASSERT_EQ(file.Load().matches.size(), 1u);
}

TEST(RecordsFile, AMatchPlayedAgainReplacesItsRecord) {
    TempFolder folder;
    RecordsFile file(folder.File(RecordsFile::FILE_NAME));
    std::string error;
    MatchSheet again = Match(1, 1);
    // Season and match number together identify a record. Match(1, 1) has target 151, so 99 tells
    // which of the two sheets survived.
    again.target = 99;
    ASSERT_TRUE(file.Keep(Match(1, 1), error)) << error;
    ASSERT_TRUE(file.Keep(again, error)) << error;
    RecordsFile::Loaded loaded = file.Load();
    ASSERT_EQ(loaded.matches.size(), 1u);
    EXPECT_EQ(loaded.matches[0].target, 99);
}

TEST(RecordsFile, ThreeHundredSeasonsStaySmall) {
    const std::string text = RecordsCodec::Encode(Seasons(300));
    const double perMatch = static_cast<double>(text.size()) / (300 * 7);
    // Puts the size into the test report, so that growth can be followed before the limit is
    // reached.
    RecordProperty("bytes", static_cast<int>(text.size()));
    std::printf("300 seasons of records: %zu bytes, %.0f a match\n", text.size(), perMatch);
    // A ball is two or three letters; the names of a match are most of the rest.
    EXPECT_LT(perMatch, 700);
}

// Writes match after match until it is killed: whenever that comes, the records read whole and
// hold every match it had finished keeping, in order.
[[noreturn]] void KeepForEver(const std::string& path) {
    RecordsFile file(path);
    std::string error;
    for (int m = 1;; ++m) {
        // The match number rises without end and the season with it, match 7 being the first of
        // season 2. No pair comes twice, so no Keep replaces an earlier match. A failed write
        // leaves by _exit, which skips the exit handlers and buffers inherited from the test
        // process.
        if (!file.Keep(Match(1 + m / 7, m), error))
            _exit(2);
    }
}

TEST(RecordsFile, AKillAtAnyMomentLeavesWholeRecords) {
    TempFolder folder;
    const std::string path = folder.File(RecordsFile::FILE_NAME);
    // The waits run from 3000 to 3000 + 1700 * 11 = 21700 microseconds, so the kills are spread
    // over many writes.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            KeepForEver(path);
        // Each round dies at another moment of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 1700 * round));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone; Load must not run beside a writer that could still rename
        // files.
        waitpid(child, &status, 0);
        // A child that left through _exit(2) has exited rather than been signalled, so a failed
        // Keep shows up here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        RecordsFile::Loaded loaded = RecordsFile(path).Load();
        EXPECT_TRUE(loaded.notice.empty()) << "round " << round << ": " << loaded.notice;
        // May be 0 when the kill comes before the first match is kept; the loop below then has
        // nothing to compare.
        const int kept = static_cast<int>(loaded.matches.size());
        // Both files must go, or the next round, which starts again at match 1, would find the
        // matches of this one.
        std::filesystem::remove(path);
        std::filesystem::remove(path + RecordsFile::BACKUP_SUFFIX);
        // Matches 1 to kept with no gap: a lost or doubled match would shift the numbers after it.
        for (int m = 0; m < kept; ++m)
            EXPECT_EQ(loaded.matches[static_cast<size_t>(m)].match, m + 1) << "round " << round;
    }
}

TEST(RecordsBook, CareersAndClubRecordsAddUpTheCards) {
    const std::vector<MatchSheet> kept = {Match(1, 1), Match(1, 2), Match(2, 1)};
    const RecordsBook book(kept);
    ASSERT_EQ(book.Cards().size(), 3u);
    EXPECT_EQ(book.Seasons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(book.SeasonCards(1).size(), 2u);
    // The same runs and sixes are added up twice, by card and by career, and must agree in the
    // end.
    int cardRuns = 0, careerRuns = 0, sixes = 0, careerSixes = 0;
    for (const Scorecard& card : book.Cards()) {
        cardRuns += card.runs;
        sixes += card.sixes;
        int batterRuns = 0;
        for (const BatterInnings& b : card.batters)
            batterRuns += b.runs;
        // The records hold no extras, so the batters' runs are the whole total.
        EXPECT_EQ(batterRuns, card.runs) << WhereText(card);
    }
    const std::vector<CareerFigures> careers = book.Careers();
    for (const CareerFigures& c : careers) {
        careerRuns += c.runs;
        careerSixes += c.sixes;
        // The three sheets share one squad. A match counts for a player who did not bat, an
        // innings does not, so innings may be fewer than matches.
        EXPECT_EQ(c.matches, 3) << c.name;
        EXPECT_LE(c.innings, c.matches) << c.name;
    }
    EXPECT_EQ(careerRuns, cardRuns);
    EXPECT_EQ(careerSixes, sixes);
    ASSERT_FALSE(careers.empty());
    // Careers come with the most runs first; equal runs are allowed next to each other.
    for (size_t i = 1; i < careers.size(); ++i)
        EXPECT_GE(careers[i - 1].runs, careers[i].runs);
    const std::vector<ClubRecord> records = book.ClubRecords();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].title, "Highest total");
    int highest = 0;
    for (const Scorecard& card : book.Cards())
        highest = std::max(highest, card.runs);
    // The value reads runs/wickets, so the text before the slash is the total.
    EXPECT_EQ(records[0].value.substr(0, records[0].value.find('/')), std::to_string(highest));
}

TEST(CareerFigures, AveragesFiftiesAndTheHighestNotOut) {
    CareerFigures c;
    c.innings = 4;
    c.notOuts = 1;
    c.runs = 150;
    c.balls = 120;
    c.highest = 77;
    c.highestNotOut = true;
    // Runs over dismissals, not over innings: 150 / (4 - 1) = 50. The strike rate is 150 * 100 /
    // 120 = 125.
    EXPECT_DOUBLE_EQ(c.Average(), 50.0);
    EXPECT_DOUBLE_EQ(c.StrikeRate(), 125.0);
    EXPECT_EQ(c.Highest(), "77*");
    // Never out means no dismissals to divide by; the average is then the runs themselves.
    c.notOuts = 4;
    EXPECT_DOUBLE_EQ(c.Average(), 150.0);
}

}  // namespace
