/*
 * Deletes leftover temporary files from one folder. Run() walks the entries, has IsTemporaryName()
 * judge each name, then checks the type, so folders and symlinks with a matching name stay. A file
 * that cannot be removed is logged and passed over, while an error in the walk itself ends it.
 */
#include "engine/platform/TemporaryFileSweep.h"

#include "engine/core/Log.h"
#include "engine/platform/FileTransaction.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// What mkstemp puts in place of "XXXXXX".
constexpr std::string_view MARKER = ".tmp-";
constexpr size_t SUFFIX_LENGTH = 6;

bool IsSuffixCharacter(char c) {
    // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool TemporaryFileSweep::IsTemporaryName(std::string_view name) {
    const std::string_view staged = FileTransaction::STAGED_SUFFIX;
    // The name must be longer than the suffix, so a file called just like the suffix is not
    // matched.
    if (name.size() > staged.size() && name.ends_with(staged)) {
        return true;
    }
    // The tail is 5 + 6 = 11 characters: in "save.json.tmp-a1B2c3", 20 long, the marker is looked
    // for at position 9.
    size_t tail = MARKER.size() + SUFFIX_LENGTH;
    if (name.size() <= tail || name.substr(name.size() - tail, MARKER.size()) != MARKER) {
        return false;
    }
    std::string_view suffix = name.substr(name.size() - SUFFIX_LENGTH);
    for (char c : suffix) {
        if (!IsSuffixCharacter(c)) {
            return false;
        }
    }
    return true;
}

int TemporaryFileSweep::Run(const std::string& folder) {
    std::error_code code;
    fs::directory_iterator it(folder, code);
    int removed = 0;
    for (; !code && it != fs::directory_iterator(); it.increment(code)) {
        std::error_code typeCode;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!IsTemporaryName(it->path().filename().string()) || !it->is_regular_file(typeCode) ||
            it->is_symlink(typeCode)) {
            continue;
        }
        std::error_code removeCode;
        if (fs::remove(it->path(), removeCode)) {
            Log::Info("Removed the stale temporary file " + it->path().string());
            ++removed;
        } else if (removeCode) {
            Log::Warning("Cannot remove the stale temporary file " + it->path().string() + ": " +
                         removeCode.message());
        }
    }
    if (code) {
        Log::Warning("Cannot look for stale temporary files in " + folder + ": " + code.message());
    }
    return removed;
}

}  // namespace engine
