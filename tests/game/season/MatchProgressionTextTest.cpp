// The season screen's texts and its scroll positions.
#include "game/season/MatchProgression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SeasonBoxCase {
    int season;
    const char *current, *next;
};

TEST(MatchProgressionTextTest, TheProgressBoxesPadSingleDigits) {
    // The rows lie around the change from one digit to two: 9 shows as "09" while the season after
    // it is a bare "10", and 123 shows that a third digit is not cut off.
    const SeasonBoxCase cases[] = {
        {1, "01", "02"}, {8, "08", "09"}, {9, "09", "10"}, {10, "10", "11"}, {123, "123", "124"}};
    for (const SeasonBoxCase& c : cases) {
        EXPECT_EQ(MatchProgression::CurrentSeasonBoxText(c.season), c.current) << c.season;
        EXPECT_EQ(MatchProgression::NextSeasonBoxText(c.season), c.next) << c.season;
    }
}

TEST(MatchProgressionTextTest, HeaderAndNextMatchLines) {
    // The header leaves the season number unpadded, "3" where the progress box would show "03".
    EXPECT_EQ(MatchProgression::SeasonHeaderText(3), "SEASON <size=+15>3");
    EXPECT_EQ(MatchProgression::NextMatchLine(7, Nationality::India, Nationality::Pakistan),
              "MATCH 07: India vs Pakistan");
    EXPECT_EQ(MatchProgression::NextMatchLine(10, Nationality::Australia, Nationality::England),
              "MATCH 10: Australia vs England");
}

struct NationCase {
    Nationality nation;
    const char* shown;
};

// Every nation by its display name, on either side of the line.
TEST(MatchProgressionTextTest, TheNextMatchLineKeepsTheNationsSpaces) {
    const NationCase cases[] = {
        {Nationality::India, "India"},
        {Nationality::Pakistan, "Pakistan"},
        {Nationality::Australia, "Australia"},
        {Nationality::WestIndies, "West Indies"},
        {Nationality::England, "England"},
        {Nationality::SouthAfrica, "South Africa"},
        {Nationality::NewZealand, "New Zealand"},
        {Nationality::Afghanistan, "Afghanistan"},
    };
    for (const NationCase& c : cases) {
        // The std::string on the left makes the + signs join text; two plain char pointers cannot
        // be added. The India row also puts one nation on both sides of the line.
        EXPECT_EQ(MatchProgression::NextMatchLine(1, c.nation, Nationality::India),
                  std::string("MATCH 01: ") + c.shown + " vs India");
        EXPECT_EQ(MatchProgression::NextMatchLine(2, Nationality::India, c.nation),
                  std::string("MATCH 02: India vs ") + c.shown);
    }
    // With no nation the name is empty, but the "vs " before it stays, trailing space included.
    EXPECT_EQ(MatchProgression::NextMatchLine(8, Nationality::NewZealand, Nationality::None),
              "MATCH 08: New Zealand vs ")
        << "an ended season names no opponent";
}

TEST(MatchProgressionTextTest, TheCurrentFixtureScrollsToTheMiddle) {
    // Among seven fixtures the fourth is the middle one and needs no shift. The first lies three
    // places before it, 3 * 250 = 750, and the seventh three places after it, hence -750.
    EXPECT_EQ(MatchProgression::ScrollPosition(7, 1, 250), 750);
    EXPECT_EQ(MatchProgression::ScrollPosition(7, 4, 250), 0);
    EXPECT_EQ(MatchProgression::ScrollPosition(7, 7, 250), -750);
}

}  // namespace
