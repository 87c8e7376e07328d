// The real game started as a hostile user might start it (odd data folders, a second copy, bad
// command lines): every start ends quickly with a clear message and the right exit status, and
// no user file is lost.
#include "engine/platform/DataFolderLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Test programs are built in <build>/tests, the game in <build>.
fs::path GameBinary() {
    std::error_code code;
    // The link names the running test program whatever the current folder is: /b/tests/x leads to
    // /b/crease. On an error the path stays empty, and the tests' check for a regular file then
    // catches a game that is not there.
    fs::path self = fs::read_symlink("/proc/self/exe", code);
    return self.parent_path().parent_path() / "crease";
}

// A file that cannot be opened reads as empty text, so the checks on its content fail instead of
// throwing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A status of -1 means the shell did not exit normally, which none of the tests accepts.
struct GameRun {
    int status = -1;
    std::string output;
};

// A hang is a failure too: the run is cut off after a while and reports 124. `launch` goes
// before the command (such as environment settings).
GameRun RunGame(const fs::path& workFolder, const std::string& arguments,
                const std::string& launch = "", const std::string& mode = "--headless") {
    fs::path output = workFolder / "output.txt";
    // Paths are in single quotes so that spaces survive, while the arguments are left bare so that
    // a case can do its own quoting, such as '' for an empty name. Three frames end a healthy run
    // quickly, and both output streams go into one file.
    std::string command = "cd '" + workFolder.string() + "' && " + launch + " timeout 60 '" +
                          GameBinary().string() + "' " + mode + " --frames 3 " + arguments + " >'" +
                          output.string() + "' 2>&1";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(output)};
}

// One way of starting on an awkward folder. What prepare returns goes on the command line, and
// kept looks at the same work folder once the game has ended.
struct FolderCase {
    const char* name;
    // Prepares the work folder; returns the arguments that name the data folder.
    std::function<std::string(const fs::path&)> prepare;
    int status;
    const char* message;
    // What must hold of the work folder afterwards.
    std::function<bool(const fs::path&)> kept;
    // Permissions do not stop the superuser.
    bool needsOrdinaryUser = false;
};

bool Nothing(const fs::path&) {
    return true;
}

class BadDataFolderTest : public testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        work = fs::temp_directory_path() / ("crease-bad-folder-" + std::to_string(getpid()) + "-" +
                                            std::string(info->name()).substr(0, 40));
        fs::remove_all(work);
        // Both levels are needed: the first 38 characters of the test's name are followed by a
        // slash and the case's name, so the 40 characters kept contain that slash and the work
        // folder lies inside another.
        fs::create_directories(work);
    }
    void TearDown() override {
        std::error_code ignored;
        // A folder without permissions could not be entered for deletion, so they are given back
        // first. In the cases that have no such folder the error is ignored.
        fs::permissions(work / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(work, ignored);
    }
    fs::path work;
};

TEST_P(BadDataFolderTest, EndsWithAClearMessageAndTheRightStatus) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    const FolderCase& c = GetParam();
    if (c.needsOrdinaryUser && geteuid() == 0)
        GTEST_SKIP() << "running as the superuser";
    // The folder is prepared while the arguments are worked out, so it is ready before the game
    // starts.
    GameRun run = RunGame(work, c.prepare(work));
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.message));
    // The GNU C++ runtime prints this for an uncaught exception, so the refusal has to be one the
    // game handled itself.
    EXPECT_THAT(run.output, testing::Not(HasSubstr("terminate called")));
    EXPECT_TRUE(c.kept(work)) << run.output;
}

std::string LongName(const fs::path&) {
    // Linux file systems commonly allow 255 bytes in a name, so 300 is refused by the system.
    return "--data-dir " + std::string(300, 'x');
}

std::string SymlinkLoop(const fs::path& work) {
    // The link's target is its own name, so following it never arrives anywhere.
    fs::create_symlink("loop", work / "loop");
    return "--data-dir loop";
}

std::string FifoPreferences(const fs::path& work) {
    fs::create_directories(work / "data");
    // Opening a pipe to read normally blocks until someone writes, so a game that simply opened
    // its preferences would hang here until the timeout.
    mkfifo((work / "data" / "PlayerPrefs.json").c_str(), 0600);
    return "--data-dir data";
}

// The pipe must still exist under its new name, and an ordinary preferences file must have taken
// its place.
bool FifoSetAside(const fs::path& work) {
    return fs::is_fifo(work / "data" / "PlayerPrefs.json.corrupt-1") &&
           fs::is_regular_file(work / "data" / "PlayerPrefs.json");
}

std::string ParentNotEntered(const fs::path& work) {
    fs::create_directories(work / "locked");
    // With no permissions on the parent, the data folder inside it can be neither found nor made.
    fs::permissions(work / "locked", fs::perms::none);
    return "--data-dir locked/data";
}

std::string FileInTheWay(const fs::path& work) {
    std::ofstream(work / "data") << "mine";
    return "--data-dir data";
}

bool FileUntouched(const fs::path& work) {
    return ReadText(work / "data") == "mine";
}

std::string StaleTemporaries(const fs::path& work) {
    fs::create_directories(work / "data");
    // The first two names end in .tmp- and six letters or digits. The others miss that form:
    // "short" has five, ab12cd is followed by .txt, and mine.txt has no such ending.
    for (const char* name : {"save.dat.tmp-Ab12Cd", "save.dat.bak.tmp-zz9ZZ9", "notes.tmp-short",
                             "notes.tmp-ab12cd.txt", "mine.txt"}) {
        std::ofstream(work / "data" / name) << "x";
    }
    return "--data-dir data";
}

// Fails in both directions: when a stale file stays, and when one that only resembles it is gone.
bool OnlyOursRemoved(const fs::path& work) {
    fs::path data = work / "data";
    return !fs::exists(data / "save.dat.tmp-Ab12Cd") &&
           !fs::exists(data / "save.dat.bak.tmp-zz9ZZ9") && fs::exists(data / "notes.tmp-short") &&
           fs::exists(data / "notes.tmp-ab12cd.txt") && fs::exists(data / "mine.txt");
}

// Status 1 goes with a folder that cannot be used and 2 with a command line that is refused. The
// two cases with 0 start in spite of what they find, but must still mention it.
INSTANTIATE_TEST_SUITE_P(
    Folders, BadDataFolderTest,
    testing::Values(
        FolderCase{"NameTooLong", LongName, 1, "File name too long", Nothing},
        FolderCase{"SymlinkLoop", SymlinkLoop, 1, "Too many levels of symbolic links", Nothing},
        FolderCase{"EmptyName", [](const fs::path&) { return std::string("--data-dir ''"); }, 2,
                   "--data-dir needs a non-empty DIR", Nothing},
        FolderCase{"ParentNotEntered", ParentNotEntered, 1, "Permission denied", Nothing, true},
        FolderCase{"FileInTheWay", FileInTheWay, 1, "a file is in the way", FileUntouched},
        FolderCase{"FifoPreferences", FifoPreferences, 0, "named pipe", FifoSetAside},
        FolderCase{"StaleTemporaryFiles", StaleTemporaries, 0, "stale temporary file",
                   OnlyOursRemoved}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// Another running copy is stood in for by this process holding the folder's lock.
TEST(SecondInstanceTest, IsToldTheClubIsOpenElsewhereAndLeavesTheFolderAlone) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    fs::path work = fs::temp_directory_path() / ("crease-second-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    // Named like the stale files a lone copy clears away, so its survival shows that the second
    // copy did no cleaning before it noticed the lock.
    std::ofstream(work / "data" / "save.dat.tmp-Ab12Cd") << "the other copy's write";
    engine::DataFolderLock first;
    std::string error;
    // Taken by the test's own process; the game runs in another one and so finds the folder held.
    ASSERT_EQ(first.Acquire((work / "data").string(), error), engine::DataFolderLock::Result::Taken)
        << error;

    GameRun run = RunGame(work, "--data-dir data");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("already open in another Crease & Coin"));
    EXPECT_TRUE(fs::exists(work / "data" / "save.dat.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(work / "data" / "save.dat"));

    // The same command succeeds once the lock is gone, so the lock alone was the reason for the
    // refusal.
    first.Release();
    EXPECT_EQ(RunGame(work, "--data-dir data").status, 0);
    fs::remove_all(work);
}

// Where no window opens the game runs headless, where no screenshot can ever be taken: it says
// so and stops instead of running on.
TEST(ScreenshotWithoutWindowTest, IsRefusedRatherThanRunForEver) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    fs::path work = fs::temp_directory_path() / ("crease-no-window-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // The empty mode leaves out --headless, so the game does try for a window, and the x11 driver
    // without a DISPLAY cannot give it one.
    GameRun run = RunGame(work, "--data-dir data --screenshot shot.png",
                          "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("A screenshot needs a window"));
    EXPECT_FALSE(fs::exists(work / "shot.png"));
    fs::remove_all(work);
}

// A run that ends before the asked-for moment has no picture to give, and says so.
TEST(ScreenshotWithoutWindowTest, ARunEndingBeforeItsMomentIsAnError) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
    fs::path work = fs::temp_directory_path() / ("crease-late-shot-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // The run is told to end at 2 seconds, well before the picture is due at 10.
    GameRun run = RunGame(work, "--data-dir data --screenshot shot.png --at 10 --seconds 2",
                          "SDL_AUDIODRIVER=dummy", "");
    // DISPLAY can be set and still not be usable. The game then refuses for the other reason, and
    // this case has nothing to check.
    if (run.output.find("A screenshot needs a window") != std::string::npos)
        GTEST_SKIP() << "no window could be opened";
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("the run ended before the screenshot at 10 s was taken"));
    EXPECT_FALSE(fs::exists(work / "shot.png"));
    fs::remove_all(work);
}

// A player who started the game from the desktop finds its messages in the data folder, at the
// level the run chose, with the last run's beside them.
TEST(GameLogFileTest, TheDataFolderKeepsTheRunsLogAtItsLevel) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    fs::path work = fs::temp_directory_path() / ("crease-log-file-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    ASSERT_EQ(RunGame(work, "--data-dir data --log-level debug").status, 0);
    // Read into memory now, because the next run starts a new log and moves this one to
    // crease.log.1, where it must match to the last byte.
    const std::string debugRun = ReadText(work / "data" / "crease.log");
    EXPECT_THAT(debugRun, HasSubstr("[debug] "));
    ASSERT_EQ(RunGame(work, "--data-dir data").status, 0);
    const std::string infoRun = ReadText(work / "data" / "crease.log");
    // The second run names no level, so the debug lines must be gone: the level of the first run
    // does not carry over.
    EXPECT_THAT(infoRun, testing::Not(HasSubstr("[debug] ")));
    EXPECT_EQ(ReadText(work / "data" / "crease.log.1"), debugRun);
    fs::remove_all(work);
}

struct CommandCase {
    const char* arguments;
    int status;
    const char* message;
};

TEST(GameCommandLineTest, AnswersHelpAndVersionAndRefusesWhatCannotRun) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    fs::path work = fs::temp_directory_path() / ("crease-command-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // RunGame puts --headless and --frames 3 in front of each, which is why --screenshot is
    // refused here. The pairs show the limits: -0 passes as a number where inf and nan do not, a
    // bare -- may end the options but a word after it is refused, and --version answers even
    // beside a --balance that would fail without an autoplayed run.
    const CommandCase cases[] = {
        {"--help", 0, "usage: crease [options]"},
        {"--version", 0, "crease 0."},
        {"--data-dir data --seconds inf", 2, "--seconds needs a finite number"},
        {"--data-dir data --at nan", 2, "--at needs a finite number"},
        {"--data-dir data --screenshot shot.png", 2, "--screenshot needs a window"},
        {"--data-dir data --autoplay -1", 2, "--autoplay needs a number of seasons"},
        {"--data-dir data --seconds -0 --seed -0", 0, "quit in"},
        {"-h", 0, "usage: crease [options]"},
        {"-V", 0, "crease 0."},
        {"--data-dir=data --seconds=0 --", 0, "quit in"},
        {"--data-dir data --at 3", 2, "--at only says when to take a --screenshot"},
        {"--data-dir data --balance b.csv", 2, "--balance reports an autoplayed run"},
        {"--balance b.csv --version", 0, "crease 0."},
        {"--data-dir data --seed 1 --seed=2", 2, "--seed is given more than once"},
        {"--data-dir data -- club", 2, "unexpected argument club"},
    };
    for (const CommandCase& c : cases) {
        GameRun run = RunGame(work, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.arguments;
    }
    // Looked at once, after all the cases, since only one of them asks for a picture.
    EXPECT_FALSE(fs::exists(work / "shot.png"));
    fs::remove_all(work);
}

// Without a display SDL would hand out a driver that shows nothing; the game says so and runs
// headless only when something ends the run, rather than playing unseen for ever.
TEST(NoDisplayTest, SaysSoAndNeverRunsUnseenWithoutAnEnd) {
    ASSERT_TRUE(fs::is_regular_file(GameBinary())) << GameBinary() << " is not built";
    fs::path work = fs::temp_directory_path() / ("crease-no-display-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // Builds its own command because RunGame always adds --frames 3, and that would give the run
    // an end. SDL_VIDEODRIVER is unset too, so that the choice of driver is left to SDL.
    const auto run = [&work](const std::string& arguments) {
        const std::string command = "cd '" + work.string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                    "timeout 60 '" +
                                    GameBinary().string() + "' --data-dir data " + arguments +
                                    " >out.txt 2>&1";
        const int raw = std::system(command.c_str());
        return GameRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(work / "out.txt")};
    };

    // With no limit given the game has to stop by itself with status 1; if it played on unseen,
    // timeout would cut it off and report 124.
    GameRun endless = run("");
    EXPECT_EQ(endless.status, 1) << endless.output;
    EXPECT_THAT(endless.output, HasSubstr("no display was found"));
    EXPECT_THAT(endless.output, HasSubstr("there is no window to play in"));
    EXPECT_FALSE(fs::exists(work / "data" / "save.dat")) << "nothing of the club was touched";

    // The same surroundings with an end in sight: now it may run headless, as long as it says so.
    GameRun bounded = run("--seconds 1");
    EXPECT_EQ(bounded.status, 0) << bounded.output;
    EXPECT_THAT(bounded.output, HasSubstr("running headless"));
    fs::remove_all(work);
}

TEST(ToolCommandLineTest, TheToolAnswersHelpAndVersion) {
    // Expected beside the game in the build folder.
    const fs::path tool = GameBinary().parent_path() / "crease-tool";
    ASSERT_TRUE(fs::is_regular_file(tool)) << tool << " is not built";
    const fs::path out = fs::temp_directory_path() / ("crease-tool-" + std::to_string(getpid()));
    for (const char* ask : {"--version", "-V"}) {
        // Only standard output is captured, unlike in RunGame, so an answer printed to the error
        // stream would not be found.
        const int raw =
            std::system(("'" + tool.string() + "' " + ask + " >'" + out.string() + "'").c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ask;
        EXPECT_THAT(ReadText(out), HasSubstr("crease-tool 0.")) << ask;
    }
    // The redirection empties the file first, so the usage text cannot be confused with the
    // version answers before it.
    const int raw = std::system(("'" + tool.string() + "' -h >'" + out.string() + "'").c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_THAT(ReadText(out), HasSubstr("usage: crease-tool"));
    fs::remove(out);
}

}  // namespace
