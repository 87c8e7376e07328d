// The save command of crease-tool.
#include "app/crease-tool/SaveCommand.h"

#include "engine/serialization/NrbfReader.h"
#include "game/persistence/records/SaveGraphJson.h"
#include "game/persistence/records/SaveGraphReader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

namespace {

constexpr int INVALID_FILE = 1;
constexpr int BAD_ARGUMENTS = 2;
// Far beyond any save; a larger file is refused rather than read into memory.
constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

// For a wrong command line, before a file is touched; Invalid below is for a file that was named
// but can't be accepted, and returns 1 instead of 2.
int Usage(const std::string& message) {
    std::cerr << "crease-tool save: " << message << "\n"
              << "usage: crease-tool save dump FILE   print the save file as JSON\n"
              << "       crease-tool save check FILE  tell whether FILE is a valid save\n";
    return BAD_ARGUMENTS;
}

int Invalid(const std::string& path, const std::string& reason) {
    std::cerr << "crease-tool save: " << path << " is not a valid save: " << reason << "\n";
    return INVALID_FILE;
}

// Gives the file's bytes, or nullopt with the reason in problem, which RunSaveCommand passes on to
// Invalid.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& problem) {
    std::error_code error;
    // The error_code forms of the filesystem calls report a failure instead of throwing. A path
    // that can't be looked up counts as "no such file".
    if (!std::filesystem::exists(path, error)) {
        problem = "no such file";
        return std::nullopt;
    }
    // Refuses folders, pipes and devices before they are opened; opening a pipe could block.
    if (!std::filesystem::is_regular_file(path, error)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // On failure file_size returns the largest uintmax_t, so the error test has to come before the
    // size limit, or an unreadable file would be called too large.
    if (error || !file.is_open()) {
        problem = "the file cannot be read";
        return std::nullopt;
    }
    // The limit is 64 * 1,048,576 = 67,108,864 bytes, and a file of exactly that size is still
    // read.
    if (size > MAX_FILE_BYTES) {
        problem = "the file is too large";
        return std::nullopt;
    }
    // istreambuf_iterator takes raw characters and skips no whitespace, which binary data needs.
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    if (file.bad()) {
        problem = "the file cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args) {
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "check")) {
        return Usage("expected dump or check and a FILE");
    }
    const std::string& path = args[1];
    std::string problem;
    std::optional<std::vector<uint8_t>> bytes = ReadFile(path, problem);
    if (!bytes)
        return Invalid(path, problem);
    // Validation has two stages: the bytes must parse as a record graph, then the graph must read
    // as a save. Each stage gives its own reason, and graph is kept because dump prints it.
    auto graph = engine::nrbf::NrbfReader::Read(*bytes);
    if (!graph)
        return Invalid(path, graph.Error());
    // Runs for dump as well as check, so dump prints no JSON for a file that parses but isn't a
    // save.
    auto save = SaveGraphReader::Read(graph.Get());
    if (!save)
        return Invalid(path, save.Error());
    if (args[0] == "check") {
        std::cout << path << ": a valid save\n";
    } else {
        // Prints the graph rather than the Save read from it. The replace handler puts U+FFFD
        // where a string isn't valid UTF-8; the default handler would throw. The 1 indents each
        // level by one space.
        std::cout << SaveGraphJson::ToJson(graph.Get())
                         .dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << "\n";
    }
    return 0;
}
