// The records file's fields: what a name may not hold, and the lists read back field by field.
#include "game/season/RecordsText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Splitting {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

class RecordsTextSplit : public testing::TestWithParam<Splitting> {};

TEST_P(RecordsTextSplit, KeepsEveryFieldEmptyOnesIncluded) {
    // Empty fields have to survive, because dropping one would move the later names to other
    // indexes.
    EXPECT_EQ(RecordsText::Split(GetParam().text, '|'), GetParam().fields);
}

// Each separator adds one field, so "|" gives two empty ones. Empty text is the exception and
// gives no field at all, which lets an empty list read back empty.
INSTANTIATE_TEST_SUITE_P(
    Lists, RecordsTextSplit,
    testing::Values(Splitting{"Empty", "", {}}, Splitting{"One", "Ames", {"Ames"}},
                    Splitting{"Three", "Ames|Bo Lee|#0", {"Ames", "Bo Lee", "#0"}},
                    Splitting{"EmptyBetween", "a||b", {"a", "", "b"}},
                    Splitting{"EndsInASeparator", "a|", {"a", ""}},
                    Splitting{"OnlyASeparator", "|", {"", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordsText, ANameLosesItsLineBreaksAndTheListsSeparators) {
    // Line breaks and the characters listed in the second argument each become a space; the comma
    // is not listed and stays.
    EXPECT_EQ(RecordsText::Clean("A|B#C\nD\rE,F", "|#"), "A B C D E,F");
    EXPECT_EQ(RecordsText::Clean("Plain Name", "|#"), "Plain Name");
}

TEST(RecordsText, ACleanedNameSplitsAsOneField) {
    const std::string name = RecordsText::Clean("Odd|Name\n", "|");
    // Compares with the cleaned name itself: what counts is that no separator is left in it.
    EXPECT_EQ(RecordsText::Split(name + "|Next", '|'), (std::vector<std::string>{name, "Next"}));
}

}  // namespace
