// Reading data files into their entries.
#include "game/framework/DataFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

constexpr size_t MAX_DATA_FILE_BYTES = 16 * 1024 * 1024;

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
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw DataFileError(path + ": not valid JSON: " + e.what());
    }
    if (!parsed.is_object())
        throw DataFileError(path + ": expected a JSON object at the top");
    return DataFile(path, std::make_shared<const Json>(std::move(parsed)));
}

void DataFile::Fail(std::string_view reason) const {
    throw DataFileError(path + ": " + std::string(reason));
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
