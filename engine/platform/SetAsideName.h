// Where a file that must not be read or written over is kept: beside it, as the file's name, a
// suffix and the first number from 1 that no file has yet.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SetAsideName {
  public:
    static std::string FreeFor(const std::string& file, std::string_view suffix);
    // Renames file to its free name, given in aside; false with error when it could not.
    static bool MoveAside(const std::string& file, std::string_view suffix, std::string& aside,
                          std::string& error);
};

}  // namespace engine
