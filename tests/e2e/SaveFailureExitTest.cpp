// The real game on a disk that refuses the save (a file size limit, as a full disk does): the
// run says so and ends with a failure instead of passing off a lost club as saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Test programs are built in <build>/tests, the game in <build>.
fs::path GameBinary() {
    std::error_code code;
    return fs::read_symlink("/proc/self/exe", code).parent_path().parent_path() / "crease";
}

struct ExitCase {
    const char* name;
    const char* arguments;
    bool diskRefuses;
    int status;
    const char* says;
};

class SaveFailureExitTest : public testing::TestWithParam<ExitCase> {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("crease-save-exit-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Files of a few kilobytes at most: the preferences fit, the save does not. The signal
    // of an oversized write is ignored, so the write fails as on a full disk. The output goes
    // through a pipe to a writer outside the limit, so a long log is never cut short.
    int Run(const ExitCase& c) {
        const std::string limit = c.diskRefuses ? "trap '' XFSZ; ulimit -f 4; " : "";
        const std::string command = "(" + limit + "timeout 120 '" + GameBinary().string() +
                                    "' --headless --log-level warning --data-dir '" +
                                    (folder / "data").string() + "' " + c.arguments +
                                    " 2>&1; echo $? >'" + (folder / "status.txt").string() +
                                    "') | cat >'" + (folder / "output.txt").string() + "'";
        std::system(command.c_str());
        std::ifstream in(folder / "output.txt");
        output = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        int status = -1;
        std::ifstream(folder / "status.txt") >> status;
        return status;
    }

    fs::path folder;
    std::string output;
};

TEST_P(SaveFailureExitTest, EndsWithTheSavesOutcome) {
    const ExitCase& c = GetParam();
    EXPECT_EQ(Run(c), c.status) << output;
    EXPECT_THAT(output, HasSubstr(c.says));
    if (c.diskRefuses) {
        EXPECT_THAT(output, HasSubstr("the club could not be saved"));
        EXPECT_THAT(output, Not(HasSubstr("the club is saved")));
        EXPECT_FALSE(fs::exists(folder / "data" / "save.dat")) << "no torn save is left";
    } else {
        EXPECT_TRUE(fs::is_regular_file(folder / "data" / "save.dat"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SaveFailureExitTest,
    testing::Values(ExitCase{"Frames", "--frames 300", true, 1,
                             "crease: the club could not be saved: cannot write"},
                    ExitCase{"Seconds", "--seconds 5", true, 1, "File too large"},
                    ExitCase{"Autoplay", "--autoplay 0", true, 1,
                             "autoplay: stopped: the club could not be saved"},
                    ExitCase{"FramesOnARoomyDisk", "--frames 300", false, 0,
                             "ran headless for 300 frames"},
                    ExitCase{"AutoplayOnARoomyDisk", "--autoplay 0", false, 0,
                             "autoplay: done; the club is saved"},
                    ExitCase{"AutoplayCutShortOnARoomyDisk", "--autoplay 1 --seconds 150", false,
                             0, "the run is over; stopped where play stood\nautoplay: done; the "
                                "club is saved"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
