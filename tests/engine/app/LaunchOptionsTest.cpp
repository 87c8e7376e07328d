// The command line: accepted forms, the errors that end in the usage text, and the usage itself.
#include "engine/app/LaunchOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace engine {
namespace {

using testing::HasSubstr;

// A program's own option, as the game adds its autoplay.
LaunchOption CountOption(std::optional<long long>& count) {
    // The handler keeps a reference to count, so that variable has to outlive every Parse call
    // made with this option. The first three fields are the name, the placeholder for its value
    // and the help text.
    return {"--count", "N", "how many",
            [&count](LaunchOptions&, const std::string& value, std::string& error) {
                long long parsed = 0;
                // On a bad value the comma expression fills in error and then yields false, which
                // refuses the option; count keeps what it had.
                if (!LaunchOptions::ParseWhole(value, parsed))
                    return error = "--count needs a whole number", false;
                count = parsed;
                return true;
            }};
}

TEST(LaunchOptionsTest, ParsesEveryOption) {
    std::string error;
    std::optional<long long> count;
    // Mixes the two ways of giving a value, --seed=42 and --frames 10, and ends with a bare --,
    // which is accepted when nothing follows it.
    auto options =
        LaunchOptions::Parse({"--headless", "--data-dir", "d", "--seed=42", "--frames", "10",
                              "--seconds", "2.5", "--log-level", "debug", "--count", "1", "--"},
                             error, {CountOption(count)});
    // The fields are read through the optional, so the test has to stop here if the parse was
    // refused.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->frames, 10);
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_EQ(options->logLevel, "debug");
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(options->helpAsked);

    options = LaunchOptions::Parse({"--screenshot=s.png", "--at", "3"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screenshotFile, "s.png");
    EXPECT_DOUBLE_EQ(options->screenshotAt, 3);
}

// A command line that must be refused, and a part of the message it must give.
struct BadCase {
    std::vector<std::string> args;
    const char* message;
};

TEST(LaunchOptionsTest, RefusesBadArgumentsSayingWhy) {
    // Some cases differ only in a detail that matters. --seed with nothing after it lacks a value,
    // while --seed= has an empty one and fails as a number. --headless with --screenshot is
    // refused in either order, so that check cannot depend on which came first. A repeat is caught
    // even when the two forms are mixed. After --, save.dat is still an argument the program does
    // not take.
    const BadCase cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "1.5"}, "--frames needs a whole number"},
        {{"--seconds", "abc"}, "--seconds needs a finite number"},
        {{"--seconds", "-2"}, "--seconds needs a finite number"},
        {{"--log-level", "loud"}, "--log-level must be"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a non-empty DIR"},
        {{"--screenshot", ""}, "--screenshot needs a non-empty FILE"},
        {{"--headless", "--screenshot", "s.png"}, "--screenshot needs a window"},
        {{"--screenshot", "s.png", "--headless"}, "--screenshot needs a window"},
        {{"--at", "3"}, "--at only says when to take a --screenshot"},
        {{"--seed", "1", "--seed=2"}, "--seed is given more than once"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed="}, "--seed needs a whole number"},
        {{"-x"}, "unknown option -x"},
        {{"--", "save.dat"}, "unexpected argument save.dat"},
        {{"save.dat"}, "unexpected argument save.dat"},
    };
    for (const BadCase& c : cases) {
        // A fresh string for each case keeps one case's message from satisfying the next.
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_THAT(error, HasSubstr(c.message)) << c.args[0];
    }
}

// A program's option that only tunes another is refused without it, whatever the order, and
// never stands in the way of --help or --version.
TEST(LaunchOptionsTest, AnOptionThatTunesAnotherIsRefusedWithoutIt) {
    // This handler takes any value, so a refusal in this test can only come from the missing
    // --base.
    const auto accept = [](LaunchOptions&, const std::string&, std::string&) { return true; };
    // The last two fields of --tune name the option it depends on and give the whole message shown
    // when that one is absent.
    const std::vector<LaunchOption> extra = {
        {"--base", "", "the run", accept},
        {"--tune", "X", "tunes the run", accept, 0, "--base", "--tune tunes --base; add it"},
    };
    // In the second case --tune comes before --base and is still accepted, so the dependency can
    // be judged only once the whole line is read. The last two cases never give --base and pass
    // because help or version was asked for.
    const struct {
        std::vector<std::string> args;
        bool accepted;
    } cases[] = {
        {{"--tune", "1"}, false},       {{"--tune", "1", "--base"}, true},
        {{"--base", "--tune=1"}, true}, {{"--tune", "1", "--version"}, true},
        {{"--tune", "1", "-h"}, true},
    };
    for (const auto& c : cases) {
        std::string error;
        const bool accepted = LaunchOptions::Parse(c.args, error, extra).has_value();
        EXPECT_EQ(accepted, c.accepted) << c.args.back();
        if (!c.accepted) {
            // The option's own message must arrive word for word, with nothing added around it.
            EXPECT_EQ(error, "--tune tunes --base; add it");
        }
    }
}

// Every number is finite, and a minus zero is zero for every option alike.
TEST(LaunchOptionsTest, NumbersAreFiniteAndMinusZeroIsZero) {
    // The words are spellings that the C library's number parsing accepts as infinity or
    // not-a-number. 1e400 looks like an ordinary number but is beyond the range of a double, whose
    // largest value is about 1.8e308.
    const char* nonFinite[] = {"inf", "-inf", "infinity", "INF", "nan", "-nan", "NaN", "1e400"};
    for (const char* option : {"--seconds", "--at"}) {
        for (const char* value : nonFinite) {
            std::string error;
            EXPECT_FALSE(LaunchOptions::Parse({option, value}, error)) << option << " " << value;
            EXPECT_THAT(error, HasSubstr("finite")) << option << " " << value;
        }
    }
    // A minus sign is allowed on whole numbers only when the value is zero; -1 is refused for
    // --seed and --frames in the table of bad arguments.
    for (const char* zero : {"-0", "-000"}) {
        std::string error;
        auto options = LaunchOptions::Parse({"--seed", zero, "--frames", zero, "--seconds", zero,
                                             "--screenshot", "s.png", "--at", zero},
                                            error);
        ASSERT_TRUE(options) << zero << ": " << error;
        EXPECT_EQ(options->seed, 0u);
        EXPECT_EQ(options->frames, 0);
        // Comparing with 0 would not do, because -0.0 == 0.0 is true; only the sign bit tells them
        // apart.
        EXPECT_FALSE(std::signbit(*options->seconds)) << zero;
        EXPECT_FALSE(std::signbit(options->screenshotAt)) << zero;
    }
    double seconds = 1;
    // The same rule holds when the parser is called directly, without going through an option.
    EXPECT_TRUE(LaunchOptions::ParseSeconds("-0.0", seconds));
    EXPECT_FALSE(std::signbit(seconds));
}

TEST(LaunchOptionsTest, HelpAndVersionEndTheParseWhateverFollows) {
    std::string error;
    // --bogus would be refused in its own right, so success shows that reading stopped at --help.
    // The options before it have already been read by then.
    auto help = LaunchOptions::Parse({"--seed", "1", "--help", "--bogus"}, error);
    ASSERT_TRUE(help) << error;
    EXPECT_TRUE(help->helpAsked);
    auto version = LaunchOptions::Parse({"--version"}, error);
    ASSERT_TRUE(version) << error;
    EXPECT_TRUE(version->versionAsked);
    // The short forms set the same flags as the long ones.
    EXPECT_TRUE(LaunchOptions::Parse({"-h"}, error)->helpAsked);
    EXPECT_TRUE(LaunchOptions::Parse({"-V"}, error)->versionAsked);
}

TEST(LaunchOptionsTest, TheUsageListsEveryOptionOfTheTableWithItsValueAndHelp) {
    std::optional<long long> count;
    std::vector<LaunchOption> extra = {CountOption(count)};
    std::string usage = LaunchOptions::Usage("prog", extra);
    EXPECT_THAT(usage, testing::StartsWith("usage: prog "));
    EXPECT_THAT(usage, HasSubstr("-h, --help "));
    EXPECT_THAT(usage, HasSubstr("-V, --version "));
    // The expected lines come from the engine's own table with the extra option appended, so an
    // option added to the table later is checked here without changing the test.
    std::vector<LaunchOption> table = LaunchOptions::EngineOptions();
    table.insert(table.end(), extra.begin(), extra.end());
    for (const LaunchOption& option : table) {
        // A switch has an empty valueName and shows its name alone; an option with a value shows
        // both, such as "--count N".
        std::string shown = option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        // The spaces on both sides make the match a whole entry, so a name that is only the
        // beginning of a longer one does not pass.
        EXPECT_THAT(usage, HasSubstr(" " + shown + " ")) << option.name;
        EXPECT_THAT(usage, HasSubstr(option.help)) << option.name;
    }
}

TEST(LaunchOptionsTest, StatsAreOffUnlessAskedFor) {
    std::string error;
    // Parsing another option leaves stats false, and asking for it goes together with --headless.
    EXPECT_FALSE(LaunchOptions::Parse({"--headless"}, error)->stats);
    EXPECT_TRUE(LaunchOptions::Parse({"--stats", "--headless"}, error)->stats);
    EXPECT_NE(LaunchOptions::Usage("crease").find("--stats"), std::string::npos);
}

}  // namespace
}  // namespace engine
