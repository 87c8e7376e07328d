// The figures --stats prints at exit: how many frames ran and were drawn, what they cost and
// the most memory the process held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
  public:
    // `seconds` is the frame's work, without the sleep that holds the frame rate.
    void AddFrame(double seconds, bool drawn);
    // The GPU's time for a drawn frame, where the driver reports it.
    void AddGpuTime(double seconds);

    int64_t Frames() const { return frames; }
    int64_t FramesDrawn() const { return static_cast<int64_t>(drawnMs.size()); }
    // Over the drawn frames; zero when there are none.
    double MeanDrawnMs() const { return Mean(drawnMs); }
    double P99DrawnMs() const { return Percentile(drawnMs, 0.99); }
    double MeanUndrawnMs() const { return Mean(undrawnMs); }
    // The longest frame of all (a scene load, as a rule).
    double SlowestMs() const { return slowestMs; }

    // Peak resident memory of the process, in kilobytes; 0 where it cannot be read.
    static long PeakMemoryKilobytes();
    // The lines printed at exit.
    std::string Report(long peakKilobytes) const;

    static double Mean(const std::vector<double>& values);
    // The value below which the share `p` of the values lie (nearest rank).
    static double Percentile(std::vector<double> values, double p);

  private:
    int64_t frames = 0;
    double slowestMs = 0;
    std::vector<double> drawnMs;
    std::vector<double> undrawnMs;
    std::vector<double> gpuMs;
};

}  // namespace engine
