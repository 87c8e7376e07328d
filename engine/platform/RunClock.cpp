/*
 * Reads as the run's start plus the engine's elapsed real time.
 */
#include "engine/platform/RunClock.h"

#include "engine/core/Time.h"

namespace engine {

DateTime RunClock::UtcNow() const {
    return start.Add(TimeSpan::FromSeconds(Time::realtimeSinceStartupAsDouble()));
}

}  // namespace engine
