// The format command of crease-tool.
#include "app/crease-tool/FormatCommand.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Captures what the command prints while it runs.
class FormatCommandTest : public testing::Test {
  protected:
    // rdbuf installs the new buffer and returns the old one, which is kept so that TearDown can
    // put it back.
    void SetUp() override {
        previousOut = std::cout.rdbuf(out.rdbuf());
        previousErr = std::cerr.rdbuf(err.rdbuf());
    }
    // Must run before out and err are destroyed, or the global streams would be left pointing at
    // dead buffers.
    void TearDown() override {
        std::cout.rdbuf(previousOut);
        std::cerr.rdbuf(previousErr);
    }

    std::ostringstream out;
    std::ostringstream err;

  private:
    std::streambuf* previousOut = nullptr;
    std::streambuf* previousErr = nullptr;
};

}  // namespace

// With no second argument the size in the tag is 10. The third text spells its line break as a
// backslash and an n, so it stays on one output line.
TEST_F(FormatCommandTest, PrintsTheThreeTextsWithVisibleLineBreaks) {
    EXPECT_EQ(RunFormatCommand({"1500000"}), 0);
    EXPECT_EQ(out.str(), "1.5m\n1.5 <size=-10>Million\n1.5\\n <size=-10>Million\n");
}

TEST_F(FormatCommandTest, TakesTheSizeAndNegativeAmounts) {
    EXPECT_EQ(RunFormatCommand({"-250", "7.5"}), 0);
    EXPECT_EQ(out.str(), "-250\n-250 <size=-7.5>\n-250\\n <size=-7.5>\n");
}

// The amount is the lowest signed 64-bit value, whose positive counterpart does not fit that type.
// It is expected whole, without a suffix.
TEST_F(FormatCommandTest, PrintsEveryDigitOfAnAmountBeyondADouble) {
    EXPECT_EQ(RunFormatCommand({"-9223372036854775808", "0"}), 0);
    EXPECT_EQ(out.str(),
              "-9223372036854775808\n-9223372036854775808 <size=-0>\n"
              "-9223372036854775808\\n <size=-0>\n");
}

// A negative zero streams as "-0", which after the tag's own minus sign would give "<size=--0>".
TEST_F(FormatCommandTest, ASizeOfMinusZeroIsZero) {
    EXPECT_EQ(RunFormatCommand({"2000", "-0"}), 0);
    EXPECT_EQ(out.str(), "2k\n2 <size=-0>Thousand\n2\\n <size=-0>Thousand\n");
}

TEST_F(FormatCommandTest, BadArgumentsExitWithTwoAndSayWhy) {
    const std::vector<std::vector<std::string>> cases = {{"abc"},      {"1.5"},
                                                         {""},         {"-"},
                                                         {"12a"},      {"+5"},
                                                         {" 5"},       {},
                                                         {"5", "big"}, {"5", ""},
                                                         {"5", "7x"},  {"5", "nan"},
                                                         {"5", "inf"}, {"5", "10", "extra"},
                                                         {"5", "-3"},  {"5", "-0.5"}};
    for (const auto& args : cases) {
        // Empties the text of the previous case, whose usage line would otherwise satisfy the
        // search below.
        err.str("");
        EXPECT_EQ(RunFormatCommand(args), 2) << testing::PrintToString(args);
        EXPECT_NE(err.str().find("usage: crease-tool format"), std::string::npos);
    }
    // out is not cleared between cases, so this covers all of them at once.
    EXPECT_EQ(out.str(), "");
}
