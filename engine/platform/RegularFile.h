// What is at a path, asked without opening it: opening a named pipe for reading blocks until a
// writer comes, so every user file is checked to be a regular file first.
#pragma once

#include <string>

namespace engine {

class RegularFile {
  public:
    enum class Kind {
        Missing,
        Regular,
        // A folder, a named pipe, a device or a socket.
        Other,
        // The path cannot be followed: a symlink loop, a name too long, a parent not entered.
        Unreachable,
    };

    // Follows symlinks; a dangling one is Missing. For Other and Unreachable, error says what
    // is there or why it cannot be reached.
    static Kind Inspect(const std::string& path, std::string& error);
    // True when path is a regular file (through symlinks); otherwise error says why not.
    static bool Check(const std::string& path, std::string& error);
};

}  // namespace engine
