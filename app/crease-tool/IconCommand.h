// `crease-tool icon FILE [SIZE]`: the game's emblem written as a PNG, for the desktop icon.
#pragma once

#include <string>
#include <vector>

// Arguments after "icon". SIZE is the side in pixels (16 to 1024, default 256). Returns 0, 1
// when the file cannot be written, or 2 after a message for bad arguments.
int RunIconCommand(const std::vector<std::string>& args);
