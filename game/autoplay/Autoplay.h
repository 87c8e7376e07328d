// The autoplay demo: plays the game through its UI from the command line.
#pragma once

#include "engine/app/Application.h"

#include <string>

class Autoplay {
  public:
    // Plays the first run (when the club is new), then the seasons asked for; quits as a quit
    // does. With a balance path, writes the run's balance report there. Returns the process exit
    // status.
    static int Run(engine::Application& app, int seasons, const std::string& balancePath = {});
};
