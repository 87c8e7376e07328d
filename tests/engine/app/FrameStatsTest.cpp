// The figures --stats prints: frames drawn and not, mean and 99th percentile, peak memory;
// frame times kept in a histogram of fixed size.
#include "engine/app/FrameStats.h"
#include "engine/app/FrameTimeHistogram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(FrameStatsTest, PercentilesTakeTheNearestRankToWithinABucket) {
    // Frame times in milliseconds, the percentile as a fraction, and the time expected at that
    // rank.
    struct Case {
        std::vector<double> values;
        double p;
        double expected;
    };
    // A hundred values: 98 of 2 ms, then 30 and 40. Rank 0.99 * 100 = 99 falls on the 30.
    std::vector<double> slowTail(100, 2.0);
    slowTail.back() = 40;
    slowTail[98] = 30;
    // The rank is p times the count, rounded up: for five values 0.5 gives 2.5 and so the third,
    // 3, and 0.99 gives 4.95 and so the fifth, 5. The pair below a thousandth expects 0.0004
    // although its first rank holds 0.0002, since times that small are not told apart. An empty
    // histogram answers 0.
    const std::vector<Case> cases = {
        {{}, 0.99, 0},
        {{7}, 0.99, 7},
        {{5, 1, 4, 2, 3}, 0.5, 3},
        {{5, 1, 4, 2, 3}, 0.99, 5},
        {std::vector<double>(99, 1.0), 0.99, 1},
        // The one slowest frame is over the 99th percentile.
        {slowTail, 0.99, 30},
        {{0.0004, 0.0002}, 0.5, 0.0004},
        {{250000}, 0.5, 250000},
    };
    for (const Case& c : cases) {
        FrameTimeHistogram histogram;
        for (double ms : c.values)
            histogram.Add(ms);
        double got = histogram.PercentileMs(c.p);
        // The histogram answers from a bucket, so the reading may lie up to 1% plus 0.0011 ms
        // above the true value, but hardly below it. For 30 ms, anything from 29.97 to 30.3011
        // passes.
        EXPECT_GE(got, c.expected * 0.999) << c.values.size() << " at " << c.p;
        EXPECT_LE(got, c.expected * 1.01 + 0.0011) << c.values.size() << " at " << c.p;
    }
}

// A long run keeps the same few kilobytes, and its mean and slowest frame stay exact.
TEST(FrameStatsTest, AMillionFramesKeepTheirMeanPercentileAndSlowest) {
    FrameTimeHistogram histogram;
    // Every hundredth frame takes 12 ms, and those all have odd indices. That leaves 490,000 odd
    // frames at 3 ms beside 500,000 even ones at 5 ms, the weights used in the mean below.
    for (int i = 0; i < 1000000; ++i)
        histogram.Add(i % 100 == 99 ? 12.0 : i % 2 ? 3.0 : 5.0);
    histogram.Add(81.5);
    EXPECT_EQ(histogram.Count(), 1000001);
    EXPECT_NEAR(histogram.MeanMs(), (490000 * 3.0 + 500000 * 5.0 + 10000 * 12.0 + 81.5) / 1000001,
                1e-9);
    EXPECT_DOUBLE_EQ(histogram.MaxMs(), 81.5);
    // In order, the 3 ms frames fill the first 490,000 ranks and the 5 ms ones reach 990,000. The
    // median falls among the 5s, and 0.995 falls among the 12s, below the single 81.5.
    EXPECT_NEAR(histogram.PercentileMs(0.5), 5, 0.05);
    EXPECT_NEAR(histogram.PercentileMs(0.995), 12, 0.12);
}

TEST(FrameStatsTest, DrawnAndUndrawnFramesAreKeptApartInTheReport) {
    FrameStats stats;
    // Times go in as seconds and come out as milliseconds; the flag says whether the frame was
    // drawn.
    stats.AddFrame(0.004, true);
    stats.AddFrame(0.006, true);
    stats.AddFrame(0.0005, false);
    EXPECT_EQ(stats.Frames(), 3);
    EXPECT_EQ(stats.FramesDrawn(), 2);
    EXPECT_DOUBLE_EQ(stats.MeanDrawnMs(), 5);
    // With two drawn frames the 99th percentile is the slower one, and here it is expected
    // exactly, with no allowance for a bucket.
    EXPECT_DOUBLE_EQ(stats.P99DrawnMs(), 6);
    EXPECT_DOUBLE_EQ(stats.MeanUndrawnMs(), 0.5);
    EXPECT_DOUBLE_EQ(stats.SlowestMs(), 6);
    // Report takes the peak memory in kilobytes, so 2048 prints as 2.0 MB. No GPU time has been
    // added yet, and the report has to say so.
    std::string report = stats.Report(2048);
    EXPECT_NE(report.find("3 frames, 2 drawn"), std::string::npos) << report;
    EXPECT_NE(report.find("mean 5.00 ms, 99th percentile 6.00 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("not reported by the driver"), std::string::npos) << report;
    EXPECT_NE(report.find("peak memory 2.0 MB"), std::string::npos) << report;
    stats.AddGpuTime(0.002);
    EXPECT_NE(stats.Report(2048).find("(GPU): mean 2.00 ms"), std::string::npos);
}

TEST(FrameStatsTest, EachSceneKeepsItsOwnFramesAndStarts) {
    FrameStats stats;
    // This frame comes before any scene is entered, so it counts for the whole run only: 6 frames
    // in all against 3 for Menu and 2 for Stadium.
    stats.AddFrame(0.050, false);
    stats.EnterScene("Menu");
    stats.AddFrame(0.002, true);
    stats.AddFrame(0.004, true);
    stats.EnterScene("Stadium");
    // A start goes to the scene entered last, so this one belongs to Stadium and the later 0.040
    // to Menu.
    stats.AddStart(0.250);
    stats.AddFrame(0.010, true);
    stats.AddGpuTime(0.003);
    stats.AddFrame(0.0001, false);
    stats.EnterScene("Menu");
    stats.AddStart(0.040);
    stats.AddFrame(0.006, true);

    EXPECT_EQ(stats.Frames(), 6) << "the whole run has every frame, those before a scene too";
    // An unknown scene gives null, not empty figures, so callers have to check the pointer.
    EXPECT_EQ(stats.Scene("Nowhere"), nullptr);
    const FrameStats::Figures* menu = stats.Scene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Frames(), 3) << "a scene met again adds to its figures";
    // The mean spans both visits to Menu: (2 + 4 + 6) / 3 = 4.
    EXPECT_DOUBLE_EQ(menu->MeanDrawnMs(), 4);
    EXPECT_EQ(menu->Starts(), 1) << "the first scene had no load to wait for";
    EXPECT_DOUBLE_EQ(menu->SlowestStartMs(), 40);
    const FrameStats::Figures* stadium = stats.Scene("Stadium");
    ASSERT_NE(stadium, nullptr);
    EXPECT_EQ(stadium->Frames(), 2);
    EXPECT_EQ(stadium->FramesDrawn(), 1);
    // The undrawn 0.1 ms frame counts towards Stadium's frames but stays out of its drawn
    // percentile.
    EXPECT_DOUBLE_EQ(stadium->P99DrawnMs(), 10);
    EXPECT_DOUBLE_EQ(stadium->SlowestMs(), 10);

    std::string report = stats.Report(1024);
    size_t menuAt = report.find("scene \"Menu\": 3 frames, 3 drawn");
    size_t stadiumAt = report.find("scene \"Stadium\": 2 frames, 1 drawn");
    ASSERT_NE(menuAt, std::string::npos) << report;
    ASSERT_NE(stadiumAt, std::string::npos) << report;
    EXPECT_LT(menuAt, stadiumAt) << "scenes are listed in the order first met";
    EXPECT_NE(report.find("scene \"Stadium\": frame time (GPU): mean 3.00 ms"), std::string::npos)
        << report;
    EXPECT_NE(report.find("scene \"Stadium\": start (curtain closed to first frame on screen): 1 "
                          "starts, mean 250.0 ms"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("scene \"Menu\": frame time (CPU), frames not drawn"), std::string::npos)
        << "a scene with every frame drawn has no line for undrawn ones";
}

TEST(FrameStatsTest, PeakMemoryIsRead) {
    // The peak depends on the machine and on the tests run before, so only its being above zero
    // can be checked.
    EXPECT_GT(FrameStats::PeakMemoryKilobytes(), 0);
}

}  // namespace
}  // namespace engine
