// The figures --stats prints: frames drawn and not, mean and 99th percentile, peak memory.
#include "engine/app/FrameStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(FrameStatsTest, PercentilesTakeTheNearestRank) {
    struct Case {
        std::vector<double> values;
        double p;
        double expected;
    };
    const std::vector<Case> cases = {
        {{}, 0.99, 0},
        {{7}, 0.99, 7},
        {{5, 1, 4, 2, 3}, 0.5, 3},
        {{5, 1, 4, 2, 3}, 0.99, 5},
        {std::vector<double>(99, 1.0), 0.99, 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.values, c.p), c.expected) << c.values.size();
    }
    std::vector<double> slowTail(100, 2.0);
    slowTail.back() = 40;
    slowTail[98] = 30;
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(slowTail, 0.99), 30) << "the one slowest frame is over";
}

TEST(FrameStatsTest, DrawnAndUndrawnFramesAreKeptApartInTheReport) {
    FrameStats stats;
    stats.AddFrame(0.004, true);
    stats.AddFrame(0.006, true);
    stats.AddFrame(0.0005, false);
    EXPECT_EQ(stats.Frames(), 3);
    EXPECT_EQ(stats.FramesDrawn(), 2);
    EXPECT_DOUBLE_EQ(stats.MeanDrawnMs(), 5);
    EXPECT_DOUBLE_EQ(stats.P99DrawnMs(), 6);
    EXPECT_DOUBLE_EQ(stats.MeanUndrawnMs(), 0.5);
    EXPECT_DOUBLE_EQ(stats.SlowestMs(), 6);
    std::string report = stats.Report(2048);
    EXPECT_NE(report.find("3 frames, 2 drawn"), std::string::npos) << report;
    EXPECT_NE(report.find("mean 5.00 ms, 99th percentile 6.00 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("not reported by the driver"), std::string::npos) << report;
    EXPECT_NE(report.find("peak memory 2.0 MB"), std::string::npos) << report;
    stats.AddGpuTime(0.002);
    EXPECT_NE(stats.Report(2048).find("(GPU): mean 2.00 ms"), std::string::npos);
}

TEST(FrameStatsTest, PeakMemoryIsRead) {
    EXPECT_GT(FrameStats::PeakMemoryKilobytes(), 0);
}

}  // namespace
}  // namespace engine
