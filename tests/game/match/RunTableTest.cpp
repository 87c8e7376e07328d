/*
 * Checks how a batsman's star rating and a roll from 0 to 100 become a result. Chosen rolls pin
 * the borders between results, a count over the whole range pins the share of outs, and ratings
 * beyond the table are compared with its end rows.
 */
#include "game/match/Batsman.h"

#include <gtest/gtest.h>

namespace {

TEST(RunTable, RollsMapToRunsByStarRating) {
    struct Row {
        int star;
        int roll;
        RunsEnum runs;
    };
    // The one star rows sit on both sides of each border: out up to 10, one from 11 to 52, two
    // from 53 to 94, four from 95 to 99 and six only at 100. With four stars a six already starts
    // at 51.
    const Row rows[] = {
        {1, 0, RunsEnum::Out},   {1, 10, RunsEnum::Out},  {1, 11, RunsEnum::One},
        {1, 52, RunsEnum::One},  {1, 53, RunsEnum::Two},  {1, 94, RunsEnum::Two},
        {1, 95, RunsEnum::Four}, {1, 99, RunsEnum::Four}, {1, 100, RunsEnum::Six},
        {2, 32, RunsEnum::One},  {2, 33, RunsEnum::Two},  {2, 86, RunsEnum::Four},
        {2, 96, RunsEnum::Six},  {3, 20, RunsEnum::One},  {3, 40, RunsEnum::Two},
        {3, 41, RunsEnum::Four}, {3, 81, RunsEnum::Six},  {4, 10, RunsEnum::Out},
        {4, 15, RunsEnum::One},  {4, 16, RunsEnum::Two},  {4, 21, RunsEnum::Four},
        {4, 50, RunsEnum::Four}, {4, 51, RunsEnum::Six},  {4, 100, RunsEnum::Six},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Batsman::RunFromRoll(r.star, r.roll), r.runs) << r.star << " " << r.roll;
}

// Every star rating gives out one roll in eleven of the 101.
TEST(RunTable, OneRollInElevenIsOutAtEveryRating) {
    for (int star = 1; star <= 4; ++star) {
        int outs = 0;
        // The bound is exclusive, so the last roll tried is 100.
        for (int roll = 0; roll < Batsman::RUN_TABLE_ROLLS; ++roll)
            outs += Batsman::RunFromRoll(star, roll) == RunsEnum::Out ? 1 : 0;
        EXPECT_EQ(outs, 11) << star;
    }
}

TEST(RunTable, RatingsOutsideTheTableReadAsTheNearestRow) {
    // Comparing with the end row instead of a fixed result keeps this test valid when the table's
    // numbers change.
    EXPECT_EQ(Batsman::RunFromRoll(0, 60), Batsman::RunFromRoll(1, 60));
    EXPECT_EQ(Batsman::RunFromRoll(9, 30), Batsman::RunFromRoll(4, 30));
}

}  // namespace
