// Clearing what a killed run left behind: the temporary files of atomic writes ("<name>.tmp-"
// and six letters or digits) that never got renamed into place, and the staged files
// ("<name>.next") of a file transaction whose commit was never recorded.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class TemporaryFileSweep {
  public:
    // Whether name is one of our temporary files' names.
    static bool IsTemporaryName(std::string_view name);
    // Removes the regular files of that naming directly in folder (nothing else, nothing below
    // it); returns how many went. Only safe while the folder's lock is held, and once a recorded
    // commit has been finished (FileTransaction::Recover runs it then).
    static int Run(const std::string& folder);
};

}  // namespace engine
