// `crease-tool format AMOUNT [SIZE]`: the three texts of an economy value.
#pragma once

#include <string>
#include <vector>

// Arguments after "format". Prints the short text, the long form and the top-bar form, one per
// line with their line breaks shown as \n; returns 0, or 2 after a message for bad arguments.
int RunFormatCommand(const std::vector<std::string>& args);
