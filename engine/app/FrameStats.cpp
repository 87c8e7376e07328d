#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>

namespace engine {

namespace {

template <typename... Values>
std::string Format(const char* pattern, Values... values) {
    char line[160];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

}  // namespace

void FrameStats::AddFrame(double seconds, bool drawn) {
    ++frames;
    (drawn ? drawnMs : undrawnMs).push_back(seconds * 1000.0);
    slowestMs = std::max(slowestMs, seconds * 1000.0);
}

void FrameStats::AddGpuTime(double seconds) {
    gpuMs.push_back(seconds * 1000.0);
}

double FrameStats::Mean(const std::vector<double>& values) {
    if (values.empty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double FrameStats::Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

long FrameStats::PeakMemoryKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return usage.ru_maxrss;
}

std::string FrameStats::Report(long peakKilobytes) const {
    std::string out = "stats: " + std::to_string(frames) + " frames, " +
                      std::to_string(FramesDrawn()) + " drawn\n";
    out += Format("stats: frame time (CPU), drawn frames: mean %.2f ms, 99th percentile %.2f ms\n",
                  MeanDrawnMs(), P99DrawnMs());
    out +=
        Format("stats: frame time (CPU), frames not drawn: mean %.2f ms; slowest frame %.1f ms\n",
               MeanUndrawnMs(), SlowestMs());
    if (gpuMs.empty()) {
        out += "stats: frame time (GPU): not reported by the driver\n";
    } else {
        out += Format("stats: frame time (GPU): mean %.2f ms, 99th percentile %.2f ms\n",
                      Mean(gpuMs), Percentile(gpuMs, 0.99));
    }
    out += Format("stats: peak memory %.1f MB\n", static_cast<double>(peakKilobytes) / 1024.0);
    return out;
}

}  // namespace engine
