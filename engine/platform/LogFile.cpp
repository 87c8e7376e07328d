/*
 * Appends lines to a log file while counting its bytes; on reaching the cap it closes the file,
 * shifts the older logs by one name and starts an empty one, the same steps as opening.
 */
#include "engine/platform/LogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

LogFile::~LogFile() {
    Close();
}

bool LogFile::Open(const std::string& logPath, std::string& error, std::uintmax_t cap) {
    Close();
    path = logPath;
    sizeCap = cap;
    Rotate();
    return Start(error);
}

void LogFile::Write(std::string_view line) {
    if (!file)
        return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    written += line.size() + 1;
    if (written < sizeCap)
        return;
    Close();
    Rotate();
    std::string ignored;
    // On failure file stays null, so later lines are dropped until the next Open.
    Start(ignored);
}

void LogFile::Close() {
    if (file)
        std::fclose(file);
    file = nullptr;
}

// A failed rename leaves the older log in place, to be written over; the game plays on.
void LogFile::Rotate() {
    std::error_code ignored;
    // Oldest first: NAME.1 must move to NAME.2 before the current log takes its name.
    for (int n = KEPT; n > 0; --n) {
        const std::string older = path + "." + std::to_string(n);
        const std::string newer = n == 1 ? path : path + "." + std::to_string(n - 1);
        if (fs::exists(newer, ignored))
            fs::rename(newer, older, ignored);
    }
}

bool LogFile::Start(std::string& error) {
    file = std::fopen(path.c_str(), "w");
    written = 0;
    if (!file) {
        error = "cannot write the log file '" + path + "': " + std::strerror(errno);
        return false;
    }
    // Line buffering passes each line to the system at its newline; it has to be set before the
    // first write.
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    return true;
}

}  // namespace engine
