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
    const SeasonBoxCase cases[] = {
        {1, "01", "02"}, {8, "08", "09"}, {9, "09", "10"}, {10, "10", "11"}, {123, "123", "124"}};
    for (const SeasonBoxCase& c : cases) {
        EXPECT_EQ(MatchProgression::CurrentSeasonBoxText(c.season), c.current) << c.season;
        EXPECT_EQ(MatchProgression::NextSeasonBoxText(c.season), c.next) << c.season;
    }
}

TEST(MatchProgressionTextTest, HeaderAndNextMatchLines) {
    EXPECT_EQ(MatchProgression::SeasonHeaderText(3), "SEASON <size=+15>3");
    EXPECT_EQ(MatchProgression::NextMatchLine(7, Nationality::India, Nationality::WestIndies),
              "MATCH 07: India vs WestIndies");
    EXPECT_EQ(MatchProgression::NextMatchLine(10, Nationality::SouthAfrica, Nationality::England),
              "MATCH 10: SouthAfrica vs England");
    EXPECT_EQ(MatchProgression::NextMatchLine(8, Nationality::NewZealand, Nationality::None),
              "MATCH 08: NewZealand vs None")
        << "an ended season names no opponent";
}

TEST(MatchProgressionTextTest, TheCurrentFixtureScrollsToTheMiddle) {
    EXPECT_EQ(MatchProgression::ScrollPosition(7, 1, 250), 750);
    EXPECT_EQ(MatchProgression::ScrollPosition(7, 4, 250), 0);
    EXPECT_EQ(MatchProgression::ScrollPosition(7, 7, 250), -750);
}

}  // namespace
