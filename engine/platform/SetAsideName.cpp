/*
 * Renames a file out of the way, to a numbered name beside it. MoveAside() takes the name from
 * FreeFor() and hands it back in aside, even when the rename then fails.
 */
#include "engine/platform/SetAsideName.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

// A dangling link counts as taken: renaming onto it would lose whatever it names.
std::string SetAsideName::FreeFor(const std::string& file, std::string_view suffix) {
    const std::string stem = file + std::string(suffix);
    std::string aside;
    std::error_code code;
    // The empty aside forces a first pass. With "a.corrupt-1" taken, the second pass builds
    // "a.corrupt-2" and stops if that is free.
    for (int n = 1; aside.empty() || fs::exists(fs::symlink_status(aside, code)); ++n)
        aside = stem + std::to_string(n);
    return aside;
}

bool SetAsideName::MoveAside(const std::string& file, std::string_view suffix, std::string& aside,
                             std::string& error) {
    aside = FreeFor(file, suffix);
    std::error_code code;
    fs::rename(file, aside, code);
    if (code) {
        error = code.message();
        return false;
    }
    return true;
}

}  // namespace engine
