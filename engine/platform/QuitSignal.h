// A termination signal (SIGTERM, SIGINT) as a quit request, for a run with no window whose
// system layer would turn it into one: the game then quits, and saves, as a player's quit does.
#pragma once

namespace engine {

class QuitSignal {
  public:
    // From now on the first such signal is noted; a second one ends the process at once.
    static void Install();
    // True once for each signal noted since the last call.
    static bool Take();
};

}  // namespace engine
