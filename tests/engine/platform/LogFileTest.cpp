// The data folder's log: one file per run with the last runs' beside it, set aside again when it
// grows past its cap, written line by line, and fed by the engine log at its level.
#include "tests/support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/LogFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using testing::HasSubstr;

// Checks a rotating log against real files in a temporary folder, reading back what reached the
// disk. Opening moves an existing log to a numbered name, writing appends a line and its newline,
// and growing past the cap sets the file aside much as a new run would. Most tests drive LogFile
// directly; the last goes through the engine's Log, whose file output and level are shared state
// that its fixture puts back.
TEST(LogFile, EachRunSetsTheLastRunsAsideAndKeepsOnlyACouple) {
    test_support::TempFolder folder;
    const std::string path = folder.File("crease.log");
    // The LogFile lives for one pass, so it is destroyed before the next run opens the same path.
    // The fourth Open leaves third in .1 and second in .2, and first drops off the end.
    for (const char* run : {"first", "second", "third", "fourth"}) {
        LogFile log;
        std::string error;
        ASSERT_TRUE(log.Open(path, error)) << error;
        log.Write(std::string("run ") + run);
    }
    EXPECT_EQ(folder.ReadFile("crease.log"), "run fourth\n");
    EXPECT_EQ(folder.ReadFile("crease.log.1"), "run third\n");
    EXPECT_EQ(folder.ReadFile("crease.log.2"), "run second\n");
    EXPECT_THAT(folder.Entries(),
                testing::UnorderedElementsAre("crease.log", "crease.log.1", "crease.log.2"));
}

TEST(LogFile, ALogPastItsCapIsSetAsideAndStartedAfresh) {
    test_support::TempFolder folder;
    LogFile log;
    std::string error;
    // With a cap of 30, two lines of 10 characters and a newline make 22 bytes. The third adds 22
    // more and still lands whole in the old file; the line after it begins the fresh one.
    ASSERT_TRUE(log.Open(folder.File("crease.log"), error, 30)) << error;
    log.Write("0123456789");
    log.Write("0123456789");
    log.Write("the line past the cap");
    log.Write("a new start");
    EXPECT_EQ(folder.ReadFile("crease.log"), "a new start\n");
    EXPECT_EQ(folder.ReadFile("crease.log.1"), "0123456789\n0123456789\nthe line past the cap\n");
}

// Read while the file is still open: nothing waits in a buffer for the run to end.
TEST(LogFile, EachLineIsOnDiskAtOnce) {
    test_support::TempFolder folder;
    LogFile log;
    std::string error;
    ASSERT_TRUE(log.Open(folder.File("crease.log"), error)) << error;
    log.Write("saved before a crash");
    EXPECT_EQ(folder.ReadFile("crease.log"), "saved before a crash\n");
}

TEST(LogFile, AFolderThatCannotTakeItGivesTheReason) {
    test_support::TempFolder folder;
    LogFile log;
    std::string error;
    EXPECT_FALSE(log.Open(folder.File("missing/crease.log"), error));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_THAT(error, HasSubstr("missing/crease.log"));
    EXPECT_THAT(error, HasSubstr("No such file or directory"));
    // A log that failed to open must swallow the line, so callers can write without checking
    // first.
    log.Write("goes nowhere, and does not crash");
}

class LogFileOutputTest : public testing::Test {
  protected:
    void SetUp() override { previous = Log::Level(); }
    void TearDown() override {
        // The output holds a reference to a LogFile local to the test body, so it must not stay
        // installed for later tests.
        Log::SetFileOutput(nullptr);
        Log::SetLevel(previous);
    }
    LogLevel previous = LogLevel::Info;
};

TEST_F(LogFileOutputTest, TheFileGetsTheLinesOfTheChosenLevelAsStandardErrorShowsThem) {
    test_support::TempFolder folder;
    LogFile log;
    std::string error;
    ASSERT_TRUE(log.Open(folder.File("crease.log"), error)) << error;
    Log::SetFileOutput([&log](std::string_view line) { log.Write(line); });
    Log::SetLevel(LogLevel::Info);
    Log::Debug("chatter");
    Log::Info("for the player");
    Log::Error("gone wrong");
    EXPECT_EQ(folder.ReadFile("crease.log"), "[info] for the player\n[error] gone wrong\n");
}

}  // namespace
}  // namespace engine
