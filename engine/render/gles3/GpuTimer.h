// How long the GPU spent on each drawn frame, where the driver can tell (the disjoint timer
// query extension). Results arrive a few frames late and are never waited for.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <optional>
#include <string>

namespace engine {

class GpuTimer {
  public:
    // Off, and nothing measured, when the driver has no timer queries.
    bool Start(const std::string& extensions);
    GpuTimer() = default;
    GpuTimer(const GpuTimer&) = delete;
    GpuTimer& operator=(const GpuTimer&) = delete;
    ~GpuTimer();

    bool Available() const { return started; }
    // Around one frame's drawing; a frame whose slot is still pending is not measured.
    void Begin();
    void End();
    // The time of the oldest measured frame that has finished, once; none when none has.
    std::optional<double> TakeSeconds();

  private:
    static constexpr size_t SLOTS = 4;
    std::array<GLuint, SLOTS> queries{};
    std::array<bool, SLOTS> pending{};
    size_t next = 0;
    size_t oldest = 0;
    bool open = false;
    bool measuredOnce = false;
    bool started = false;
};

}  // namespace engine
