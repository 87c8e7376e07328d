// An append-only log of JSON objects, one per line, in the app data folder. Each append reads
// the file and writes it back atomically, so a crash leaves the old lines or the new ones, never
// half, and two writers of the same file never drop each other's lines.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

class JsonLinesFile {
  public:
    // Past this size the oldest lines are dropped, so the log never grows without bound.
    static constexpr std::size_t MAX_BYTES = 2 * 1024 * 1024;

    explicit JsonLinesFile(std::string fileName) : fileName(std::move(fileName)) {}

    // False (and a log line) when the file could not be written.
    bool Append(const nlohmann::json& line);
    // Every line now in the file, oldest first; unreadable lines are skipped.
    std::vector<nlohmann::json> ReadAll() const;
    std::string Path() const;

  private:
    std::string Existing() const;
    static void TrimToLimit(std::string& text);

    std::string fileName;
};
