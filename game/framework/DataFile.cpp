// Reading data files into their entries.
#include "game/framework/DataFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

#include <nlohmann/json.hpp>

#include <set>

using Json = nlohmann::json;

namespace {

constexpr size_t MAX_DATA_FILE_BYTES = 16 * 1024 * 1024;

// Follows the parser through the document, so a value the library refuses (a number too large
// for a double) is named by its entry and field like every other failure.
class ParsePath {
  public:
    bool Follow(int, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                StartValue();
                levels.push_back({event == Json::parse_event_t::array_start, -1, "", {}});
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                levels.pop_back();
                break;
            case Json::parse_event_t::key:
                levels.back().key = parsed.get<std::string>();
                // The library keeps the last of two equal keys; the author meant one of them.
                if (!levels.back().keys.insert(levels.back().key).second && duplicate.empty())
                    duplicate = Describe() + "a second field of that name";
                break;
            case Json::parse_event_t::value:
                StartValue();
                break;
        }
        return true;
    }

    // Set once an object has held a key twice.
    const std::string& Duplicate() const { return duplicate; }

    // "entry: field 'name'" for the value being read, where the field is the last key with
    // any list positions after it.
    std::string Describe() const {
        std::vector<std::string> parts;
        for (size_t i = 0; i < levels.size(); ++i) {
            const Level& level = levels[i];
            // The innermost list has not counted the value it failed on.
            const int index = level.list && i + 1 == levels.size() ? level.index + 1 : level.index;
            parts.push_back(level.list ? "[" + std::to_string(index) + "]" : "." + level.key);
        }
        size_t lastKey = parts.size();
        while (lastKey > 0 && parts[lastKey - 1].front() == '[')
            --lastKey;
        if (lastKey == 0)
            return "";
        std::string entry;
        for (size_t i = 0; i + 1 < lastKey; ++i)
            entry += parts[i];
        std::string field = parts[lastKey - 1].substr(1);
        for (size_t i = lastKey; i < parts.size(); ++i)
            field += parts[i];
        if (!entry.empty() && entry.front() == '.')
            entry.erase(0, 1);
        return (entry.empty() ? "" : entry + ": ") + "field '" + field + "': ";
    }

  private:
    struct Level {
        bool list;
        int index;
        std::string key;
        std::set<std::string> keys;
    };

    void StartValue() {
        if (!levels.empty() && levels.back().list)
            ++levels.back().index;
    }

    std::vector<Level> levels;
    std::string duplicate;
};

// The library's message without its "[json.exception.…] " prefix.
std::string Reason(const Json::exception& e) {
    const std::string what = e.what();
    const size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

}  // namespace

DataFile::DataFile(std::string path, std::shared_ptr<const Json> root)
    : path(std::move(path)), root(std::move(root)) {}

DataFile DataFile::Open(const std::string& path) {
    std::string text;
    std::string error;
    // Checked before it is opened: a named pipe in its place would block the open for ever.
    if (!engine::RegularFile::Check(path, error) ||
        !engine::AtomicFile::Read(path, text, error, MAX_DATA_FILE_BYTES)) {
        throw DataFileError(path + ": cannot be read: " + error);
    }
    return DataFile(path, std::make_shared<const Json>(Parse(path, text)));
}

Json DataFile::Parse(const std::string& path, const std::string& text) {
    Json parsed;
    ParsePath where;
    try {
        parsed = Json::parse(text, [&where](int depth, Json::parse_event_t event, Json& value) {
            return where.Follow(depth, event, value);
        });
    } catch (const Json::parse_error& e) {
        throw DataFileError(path + ": not valid JSON: " + e.what());
    } catch (const Json::exception& e) {
        throw DataFileError(path + ": " + where.Describe() + Reason(e));
    }
    if (!where.Duplicate().empty())
        throw DataFileError(path + ": " + where.Duplicate());
    if (!parsed.is_object())
        throw DataFileError(path + ": expected a JSON object at the top");
    return parsed;
}

void DataFile::Fail(std::string_view reason) const {
    throw DataFileError(path + ": " + std::string(reason));
}

DataEntry DataFile::Root() const {
    return DataEntry(root, *root, path, "");
}

std::vector<DataEntry> DataFile::Entries(std::string_view arrayName,
                                         std::string_view labelField) const {
    auto it = root->find(arrayName);
    if (it == root->end() || !it->is_array()) {
        Fail("expected an array '" + std::string(arrayName) + "' at the top");
    }
    std::vector<DataEntry> entries;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& element = (*it)[i];
        std::string label = std::string(arrayName) + "[" + std::to_string(i) + "]";
        if (!element.is_object())
            Fail(label + ": expected an object");
        auto name = element.find(labelField);
        if (name != element.end() && name->is_string())
            label += " \"" + name->get<std::string>() + "\"";
        entries.emplace_back(root, element, path, std::move(label));
    }
    return entries;
}
