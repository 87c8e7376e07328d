// The command line: accepted forms and the errors that end in the usage text.
#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LaunchOptionsTest, ParsesEveryOption) {
    std::string error;
    auto options = LaunchOptions::Parse(
        {"--headless", "--data-dir", "d", "--seed", "42", "--frames", "10", "--seconds", "2.5",
         "--screenshot", "s.png", "--at", "3", "--log-level", "debug", "--autoplay", "1"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->frames, 10);
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_EQ(options->screenshotFile, "s.png");
    EXPECT_DOUBLE_EQ(options->screenshotAt, 3);
    EXPECT_EQ(options->logLevel, "debug");
    EXPECT_EQ(options->autoplay, 1);
}

TEST(LaunchOptionsTest, RejectsBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},           {"--seed"},           {"--seed", "x"},
        {"--frames", "-1"},    {"--seconds", "abc"}, {"--log-level", "loud"},
        {"--autoplay", "two"}, {"--data-dir"},
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(LaunchOptionsTest, StatsAreOffUnlessAskedFor) {
    std::string error;
    EXPECT_FALSE(LaunchOptions::Parse({"--headless"}, error)->stats);
    EXPECT_TRUE(LaunchOptions::Parse({"--stats", "--headless"}, error)->stats);
    EXPECT_NE(LaunchOptions::Usage("crease").find("--stats"), std::string::npos);
}

}  // namespace
}  // namespace engine
