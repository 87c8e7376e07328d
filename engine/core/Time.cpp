/*
 * Holds the one clock state and resets it to its defaults.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State Time::state;

void Time::Reset() {
    state = State{};
}

}  // namespace engine
