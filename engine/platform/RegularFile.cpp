/*
 * Tells what stands at a path from its file status, without opening it, so a named pipe cannot
 * block the caller. Inspect sorts the status into a kind, and Check reduces that to yes or no,
 * adding the message for a missing path.
 */
#include "engine/platform/RegularFile.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string KindName(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

}  // namespace

RegularFile::Kind RegularFile::Inspect(const std::string& path, std::string& error) {
    std::error_code code;
    // Follows links: a link to a regular file is Regular, a dangling one Missing.
    fs::file_status status = fs::status(path, code);
    // Tested before code, which may be set for a missing path too. The error text is left
    // untouched here.
    if (status.type() == fs::file_type::not_found) {
        return Kind::Missing;
    }
    if (code) {
        error = "'" + path + "' cannot be reached: " + code.message();
        return Kind::Unreachable;
    }
    if (status.type() == fs::file_type::regular) {
        return Kind::Regular;
    }
    error = "'" + path + "' is " + KindName(status.type()) + ", not a regular file";
    return Kind::Other;
}

bool RegularFile::Check(const std::string& path, std::string& error) {
    Kind kind = Inspect(path, error);
    if (kind == Kind::Missing) {
        error = "'" + path + "' does not exist";
    }
    return kind == Kind::Regular;
}

}  // namespace engine
