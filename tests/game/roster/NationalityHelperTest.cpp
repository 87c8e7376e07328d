// Display names of the nations, both ways.
#include "tests/support/RowName.h"

#include "game/roster/NationalityHelper.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked in both directions, so every display name may belong to one nation only.
struct NameCase {
    Nationality nationality;
    const char* displayName;
};

class NationalityNameTest : public testing::TestWithParam<NameCase> {};

// The same row drives both conversions, so a name changed in just one of them fails here.
TEST_P(NationalityNameTest, DisplayNameAndBack) {
    const NameCase& c = GetParam();
    EXPECT_EQ(NationalityHelper::NationalityToString(c.nationality), c.displayName);
    EXPECT_EQ(NationalityHelper::StringToNationality(c.displayName), c.nationality);
}

INSTANTIATE_TEST_SUITE_P(Nations, NationalityNameTest,
                         testing::Values(NameCase{Nationality::India, "India"},
                                         NameCase{Nationality::Pakistan, "Pakistan"},
                                         NameCase{Nationality::Australia, "Australia"},
                                         NameCase{Nationality::WestIndies, "West Indies"},
                                         NameCase{Nationality::England, "England"},
                                         NameCase{Nationality::SouthAfrica, "South Africa"},
                                         NameCase{Nationality::NewZealand, "New Zealand"},
                                         NameCase{Nationality::Afghanistan, "Afghanistan"},
                                         NameCase{Nationality::None, ""}),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in test names, so a name such as
                             // "West Indies" has to be converted first.
                             return test_support::RowName(info.param.displayName);
                         });

// A cast can put any number into the enum without a check. Such a value has to give an empty text,
// not a read outside a table of names.
TEST(NationalityHelperTest, AValueThatIsNoNationHasNoName) {
    EXPECT_EQ(NationalityHelper::NationalityToString(static_cast<Nationality>(9)), "");
    EXPECT_EQ(NationalityHelper::NationalityToString(static_cast<Nationality>(-1)), "");
}

class NationalityUnknownTextTest : public testing::TestWithParam<const char*> {};

// Text has to match a display name exactly. Case, missing, doubled or surrounding spaces and the
// spelling of the enumerator each make it unknown, and the answer is None rather than an error.
TEST_P(NationalityUnknownTextTest, GivesNone) {
    EXPECT_EQ(NationalityHelper::StringToNationality(GetParam()), Nationality::None);
}

INSTANTIATE_TEST_SUITE_P(Texts, NationalityUnknownTextTest,
                         testing::Values("WestIndies", "SouthAfrica", "india", "West indies",
                                         " India", "India ", "New  Zealand", "None", ""),
                         [](const auto& info) {
                             // The index keeps the test names apart where texts differ only in
                             // spaces, as " India" and "India " do.
                             return test_support::RowName(info.index, info.param);
                         });

}  // namespace
