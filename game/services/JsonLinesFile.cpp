// Appending lines to a log file that is always replaced whole.
#include "game/services/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

#include <sstream>

std::string JsonLinesFile::Path() const {
    return engine::AppDataFolder::PathOf(fileName);
}

bool JsonLinesFile::Append(const nlohmann::json& line) {
    std::string next = Existing() + line.dump() + "\n";
    TrimToLimit(next);
    std::string error;
    if (!engine::AtomicFile::Write(Path(), next, error)) {
        engine::Log::Error("Cannot write " + Path() + ": " + error);
        return false;
    }
    return true;
}

std::vector<nlohmann::json> JsonLinesFile::ReadAll() const {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(Existing());
    for (std::string raw; std::getline(stream, raw);) {
        auto parsed = nlohmann::json::parse(raw, nullptr, false);
        if (!parsed.is_discarded())
            lines.push_back(std::move(parsed));
    }
    return lines;
}

// A file that cannot be read (not there yet, far too large, a named pipe that would block the
// read) starts a fresh log.
std::string JsonLinesFile::Existing() const {
    std::string text;
    std::string error;
    if (!engine::RegularFile::Check(Path(), error) ||
        !engine::AtomicFile::Read(Path(), text, error, MAX_BYTES * 2))
        return {};
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

// Keeps the newest half of the limit, cut at a line boundary.
void JsonLinesFile::TrimToLimit(std::string& text) {
    if (text.size() <= MAX_BYTES)
        return;
    size_t cut = text.size() - MAX_BYTES / 2;
    size_t lineStart = text.find('\n', cut);
    text.erase(0, lineStart == std::string::npos ? text.size() : lineStart + 1);
}
