// `crease-tool save dump|check FILE`: a save file as JSON, or whether it is a valid save.
#pragma once

#include <string>
#include <vector>

// Arguments after "save". `dump` prints the file's record graph as JSON (class and member names
// as in the file), `check` says that the file is a valid save; both return 0 for a valid save and
// print the reason and return 1 otherwise. Bad arguments print usage and return 2.
int RunSaveCommand(const std::vector<std::string>& args);
