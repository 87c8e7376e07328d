// Where the running program lives, so an installed copy finds the files installed with it
// (<prefix>/bin/program beside <prefix>/share/<name>/) wherever the prefix is.
#pragma once

#include <string>

namespace engine {

class ProgramFolder {
  public:
    // The running executable's folder; empty when the system cannot say.
    static std::string Path();
    // <program folder>/../share/<name>, whether or not it exists; empty when Path() is.
    static std::string SharedFolder(const std::string& name);
};

}  // namespace engine
