// crease-tool save dump|check: exit statuses for a valid save, a damaged one and bad usage.
#include "app/crease-tool/SaveCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string GOLDEN = std::string(CREASE_FIXTURE_DIR) + "/save-golden.bin";

// Writes the first half of the reference save to a temporary file and gives back its path. The
// process id in the name keeps test runs going on at the same time from sharing one file.
std::string WriteDamaged() {
    std::ifstream in(GOLDEN, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 2);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("crease-half-save-" + std::to_string(getpid()) + ".dat"))
                           .string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(SaveCommandTest, ExitStatusesAsATable) {
    std::string damaged = WriteDamaged();
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 1 means the file could not be read or decoded, and a missing file counts as that.
    // Status 2 means the command itself was wrong: no path, an unknown verb or no arguments.
    const std::vector<Case> cases = {
        {{"check", GOLDEN}, 0},
        {{"dump", GOLDEN}, 0},
        {{"check", damaged}, 1},
        {{"dump", damaged}, 1},
        {{"check", "/nonexistent/save.dat"}, 1},
        {{"check"}, 2},
        {{"inspect", GOLDEN}, 2},
        {{}, 2},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = RunSaveCommand(c.args);
        std::string out = testing::internal::GetCapturedStdout();
        // The error text is dropped; fetching it ends the capture, which must happen before the
        // next case starts another.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << (c.args.empty() ? "(none)" : c.args[0]);
        if (c.args.size() == 2 && c.args[0] == "dump" && status == 0) {
            EXPECT_NE(out.find("\"$type\": \"Save\""), std::string::npos);
        }
    }
}

}  // namespace
