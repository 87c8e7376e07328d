/*
 * Sorts times into buckets whose edges grow by a constant ratio, so a logarithm finds the bucket
 * at once and a percentile comes from adding up counts from the lowest bucket.
 */
#include "engine/app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace engine {

size_t FrameTimeHistogram::BucketOf(double ms) {
    // Written as a negation so that NaN lands in bucket 0 too, before the cast to an integer.
    if (!(ms > LOWEST_MS))
        return 0;
    double place = std::log(ms / LOWEST_MS) / std::log(RATIO);
    return std::min(static_cast<size_t>(place), BUCKETS - 1);
}

void FrameTimeHistogram::Add(double ms) {
    ++buckets[BucketOf(ms)];
    ++count;
    sumMs += ms;
    maxMs = std::max(maxMs, ms);
}

double FrameTimeHistogram::PercentileMs(double p) const {
    if (count == 0)
        return 0;
    // For 50 times and p = 0.99, 49.5 rounds up to rank 50; the clamp lifts p = 0 to rank 1.
    auto rank = static_cast<int64_t>(std::ceil(p * static_cast<double>(count)));
    rank = std::clamp<int64_t>(rank, 1, count);
    int64_t seen = 0;
    for (size_t i = 0; i < BUCKETS; ++i) {
        seen += buckets[i];
        if (seen < rank)
            continue;
        // The top bucket is open above.
        double top =
            i + 1 < BUCKETS ? LOWEST_MS * std::pow(RATIO, static_cast<double>(i + 1)) : maxMs;
        // A bucket's top can lie above the slowest time actually seen, so that time caps the
        // answer.
        return std::min(top, maxMs);
    }
    return maxMs;
}

}  // namespace engine
