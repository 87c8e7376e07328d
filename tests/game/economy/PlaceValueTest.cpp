// Names of the place-value suffixes and long names.
#include "game/economy/PlaceValue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using BrevaneUtils::Boilerplates::PlaceValue;
using BrevaneUtils::Boilerplates::PlaceValueLongForm;
using BrevaneUtils::Boilerplates::PlaceValueLongFormName;
using BrevaneUtils::Boilerplates::PlaceValueName;

// Pins enum numbers as well as names, at points spread from 1 to 100. The number counts groups of
// three zeros: k is 1 for a thousand, m is 2 for a million.
TEST(PlaceValueTest, MembersHaveTheirMagnitudeAndName) {
    const struct {
        PlaceValue member;
        int magnitude;
        const char* name;
    } cases[] = {{PlaceValue::k, 1, "k"},
                 {PlaceValue::m, 2, "m"},
                 {PlaceValue::nn, 10, "nn"},
                 {PlaceValue::udc, 12, "udc"},
                 {PlaceValue::nvdc, 20, "nvdc"},
                 {PlaceValue::tgt, 31, "tgt"},
                 {PlaceValue::qtdgt, 41, "qtdgt"},
                 {PlaceValue::uqtdgt, 42, "uqtdgt"},
                 {PlaceValue::dqqgt, 53, "dqqgt"},
                 {PlaceValue::spsptgt, 78, "spsptgt"},
                 {PlaceValue::spttgt, 88, "spttgt"},
                 {PlaceValue::onngt, 99, "onngt"},
                 {PlaceValue::stonks, 100, "stonks"}};
    for (const auto& c : cases) {
        // The number is checked apart from the name, because a member that moved together with its
        // name would still pass the name check.
        EXPECT_EQ(static_cast<int>(c.member), c.magnitude) << c.name;
        EXPECT_EQ(PlaceValueName(c.member), c.name);
    }
}

// The long names are not simply the short ones spelt out: at 41 the short form is qtdgt and the
// long one QTDuoTriGin, while at 42 both enums use uqtdgt. The table holds examples of both
// styles.
TEST(PlaceValueTest, LongFormMembersHaveTheirMagnitudeAndName) {
    const struct {
        PlaceValueLongForm member;
        int magnitude;
        const char* name;
    } cases[] = {{PlaceValueLongForm::Thousand, 1, "Thousand"},
                 {PlaceValueLongForm::Undecillion, 12, "Undecillion"},
                 {PlaceValueLongForm::Duodecil, 13, "Duodecil"},
                 {PlaceValueLongForm::SeptenDecil, 18, "SeptenDecil"},
                 {PlaceValueLongForm::UnoTriGin, 32, "UnoTriGin"},
                 {PlaceValueLongForm::QTDuoTriGin, 41, "QTDuoTriGin"},
                 {PlaceValueLongForm::uqtdgt, 42, "uqtdgt"},
                 {PlaceValueLongForm::qstgt, 76, "qstgt"},
                 {PlaceValueLongForm::stonks, 100, "stonks"}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.member), c.magnitude) << c.name;
        EXPECT_EQ(PlaceValueLongFormName(c.member), c.name);
    }
}

// A set drops duplicates, so 100 insertions leave 100 elements only when no two names are equal.
TEST(PlaceValueTest, EveryMagnitudeFrom1To100HasADistinctName) {
    std::set<std::string> shortNames;
    std::set<std::string> longNames;
    for (int magnitude = 1; magnitude <= 100; ++magnitude) {
        shortNames.emplace(PlaceValueName(static_cast<PlaceValue>(magnitude)));
        longNames.emplace(PlaceValueLongFormName(static_cast<PlaceValueLongForm>(magnitude)));
    }
    EXPECT_EQ(shortNames.size(), 100u);
    EXPECT_EQ(longNames.size(), 100u);
    // The size check alone would let one nameless magnitude through, since a single empty string
    // also counts as a distinct element.
    EXPECT_EQ(shortNames.count(""), 0u);
    EXPECT_EQ(longNames.count(""), 0u);
}

// 0 and 101 sit just outside the named range of 1 to 100; -1 and 1000 lie further out. An unnamed
// value gives an empty string, not the name of the nearest member.
TEST(PlaceValueTest, ValuesWithoutAMemberHaveNoName) {
    for (const int value : {0, -1, 101, 1000}) {
        EXPECT_EQ(PlaceValueName(static_cast<PlaceValue>(value)), "") << value;
        EXPECT_EQ(PlaceValueLongFormName(static_cast<PlaceValueLongForm>(value)), "") << value;
    }
}
