// Who the program is: the engine knows no names of its own, so the program gives its window
// title, the names of its per-user folder and its version.
#pragma once

#include <string>

namespace engine {

struct AppIdentity {
    // The command's name, for the usage and --version.
    std::string program;
    std::string title;
    // The per-user data folder is <user data>/<organisation>/<application>/.
    std::string organisation;
    std::string application;
    std::string version;
};

}  // namespace engine
