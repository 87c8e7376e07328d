// The autoplay demo: plays the game through its UI from the command line.
#pragma once

#include "engine/app/Application.h"

class Autoplay {
  public:
    // Plays the first run (when the club is new), then the seasons asked for; quits as a quit
    // does. Returns the process exit status.
    static int Run(engine::Application& app, int seasons);
};
