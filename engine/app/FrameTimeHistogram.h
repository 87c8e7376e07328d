// Frame times counted into fixed buckets, so a run of any length keeps the same few kilobytes:
// the count, the mean and the slowest are exact, a percentile is within one bucket (1 %).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class FrameTimeHistogram {
  public:
    void Add(double ms);
    int64_t Count() const { return count; }
    // Zero when empty, as are the others.
    double MeanMs() const { return count ? sumMs / static_cast<double>(count) : 0; }
    double MaxMs() const { return maxMs; }
    // The value below which the share `p` of the times lie (nearest rank), read as the top of
    // its bucket and never above the slowest time.
    double PercentileMs(double p) const;

  private:
    // From a microsecond to 100 s, each bucket 1 % wider than the one below.
    static constexpr double LOWEST_MS = 0.001;
    static constexpr double RATIO = 1.01;
    static constexpr size_t BUCKETS = 1852;
    static size_t BucketOf(double ms);
    std::array<uint32_t, BUCKETS> buckets{};
    int64_t count = 0;
    double sumMs = 0;
    double maxMs = 0;
};

}  // namespace engine
