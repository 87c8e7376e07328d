/*
 * Adds the cost of each frame to the whole run's figures and to those of the current scene, then
 * turns both into text. EnterScene picks the scene that AddFrame, AddGpuTime and AddStart write
 * to; until it is first called, frame and GPU times reach only the whole run and a start is
 * dropped. Times come in as seconds and are kept in milliseconds.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>

namespace engine {

namespace {

// Text past 159 characters is cut, and the closing line break with it. Scene names can be of any
// length, so they belong in the prefix, which is joined outside this buffer.
template <typename... Values>
std::string Format(const char* pattern, Values... values) {
    char line[160];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

}  // namespace

void FrameStats::Figures::AddFrame(double ms, bool isDrawn) {
    ++frames;
    (isDrawn ? drawn : undrawn).Add(ms);
    slowestMs = std::max(slowestMs, ms);
}

double FrameStats::Figures::SlowestStartMs() const {
    // With no starts max_element returns the end iterator, which must not be dereferenced, hence
    // the test first.
    return startMs.empty() ? 0 : *std::max_element(startMs.begin(), startMs.end());
}

// A headless run draws nothing: the lines about drawn frames and the GPU are left out then.
std::string FrameStats::Figures::TimeLines(const std::string& prefix) const {
    std::string out =
        prefix + std::to_string(frames) + " frames, " + std::to_string(FramesDrawn()) + " drawn\n";
    if (drawn.Count() > 0) {
        out += prefix +
               Format("frame time (CPU), drawn frames: mean %.2f ms, 99th percentile %.2f ms\n",
                      MeanDrawnMs(), P99DrawnMs());
    }
    if (undrawn.Count() > 0) {
        out += prefix + Format(
                            "frame time (CPU), frames not drawn: mean %.2f ms, 99th "
                            "percentile %.2f ms\n",
                            MeanUndrawnMs(), P99UndrawnMs());
    }
    out += prefix + Format("slowest frame %.1f ms\n", SlowestMs());
    if (gpu.Count() > 0) {
        out += prefix + Format("frame time (GPU): mean %.2f ms, 99th percentile %.2f ms\n",
                               gpu.MeanMs(), gpu.PercentileMs(0.99));
    } else if (drawn.Count() > 0) {
        // Frames were drawn but no GPU time came in, so the report says so instead of showing a
        // zero mean.
        out += prefix + "frame time (GPU): not reported by the driver\n";
    }
    if (!startMs.empty()) {
        out += prefix + Format(
                            "start (curtain closed to first frame on screen): %lld starts, "
                            "mean %.1f ms, slowest %.1f ms\n",
                            static_cast<long long>(Starts()), MeanStartMs(), SlowestStartMs());
    }
    return out;
}

void FrameStats::EnterScene(const std::string& name) {
    auto found = std::find_if(scenes.begin(), scenes.end(),
                              [&name](const SceneFigures& s) { return s.name == name; });
    if (found == scenes.end()) {
        scenes.push_back({name, {}});
        // push_back may move the elements and leave the old iterator invalid, so it is taken
        // again.
        found = std::prev(scenes.end());
    }
    // Kept as an index, not a pointer, so it stays right when the vector grows.
    current = static_cast<size_t>(found - scenes.begin());
}

FrameStats::Figures* FrameStats::Current() {
    // The index starts at 0 while the list is empty, so this test gives null until a scene is
    // entered. The pointer holds only until EnterScene adds another scene.
    return current < scenes.size() ? &scenes[current].figures : nullptr;
}

void FrameStats::AddFrame(double seconds, bool drawn) {
    whole.AddFrame(seconds * 1000.0, drawn);
    if (Figures* scene = Current())
        scene->AddFrame(seconds * 1000.0, drawn);
}

void FrameStats::AddGpuTime(double seconds) {
    whole.gpu.Add(seconds * 1000.0);
    if (Figures* scene = Current())
        scene->gpu.Add(seconds * 1000.0);
}

void FrameStats::AddStart(double seconds) {
    // Starts are kept per scene only, so the whole run's lines never show a start line.
    if (Figures* scene = Current())
        scene->startMs.push_back(seconds * 1000.0);
}

const FrameStats::Figures* FrameStats::Scene(const std::string& name) const {
    for (const SceneFigures& scene : scenes) {
        if (scene.name == name)
            return &scene.figures;
    }
    return nullptr;
}

double FrameStats::Mean(const std::vector<double>& values) {
    if (values.empty())
        return 0;
    // The 0.0 makes the sum a double; an integer 0 would drop the fraction at each addition.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

long FrameStats::PeakMemoryKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return usage.ru_maxrss;
}

std::string FrameStats::Report(long peakKilobytes) const {
    std::string out = whole.TimeLines("stats: ");
    // Kilobytes to megabytes: 204800 prints as 200.0 MB.
    out += Format("stats: peak memory %.1f MB\n", static_cast<double>(peakKilobytes) / 1024.0);
    for (const SceneFigures& scene : scenes)
        out += scene.figures.TimeLines("stats: scene \"" + scene.name + "\": ");
    return out;
}

}  // namespace engine
