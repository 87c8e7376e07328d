// Reading data files and their typed, checked fields.
#include "game/framework/DataFile.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

using Json = nlohmann::json;

namespace {

constexpr size_t MAX_DATA_FILE_BYTES = 16 * 1024 * 1024;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <typename Names>
std::string Joined(const Names& names) {
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

}  // namespace

DataEntry::DataEntry(std::shared_ptr<const Json> root, const Json& value, std::string file,
                     std::string label)
    : root(std::move(root)), value(&value), file(std::move(file)), label(std::move(label)) {}

void DataEntry::Fail(std::string_view field, std::string_view reason) const {
    throw DataFileError(file + ": " + label + ": field '" + std::string(field) + "': " +
                        std::string(reason));
}

bool DataEntry::Has(std::string_view field) const { return value->contains(field); }

const Json& DataEntry::Field(std::string_view field) const {
    auto it = value->find(field);
    if (it == value->end()) Fail(field, "missing");
    return *it;
}

std::string DataEntry::String(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_string()) Fail(field, "expected a text, found " + v.dump());
    return v.get<std::string>();
}

double DataEntry::Number(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_number()) Fail(field, "expected a number, found " + v.dump());
    return v.get<double>();
}

double DataEntry::Number(std::string_view field, double fallback) const {
    return Has(field) ? Number(field) : fallback;
}

int DataEntry::Int(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_number_integer() || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        Fail(field, "expected a whole number, found " + v.dump());
    }
    return v.get<int>();
}

bool DataEntry::Bool(std::string_view field, bool fallback) const {
    if (!Has(field)) return fallback;
    const Json& v = Field(field);
    if (!v.is_boolean()) Fail(field, "expected true or false, found " + v.dump());
    return v.get<bool>();
}

DataEntry DataEntry::Object(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_object()) Fail(field, "expected an object, found " + v.dump());
    return DataEntry(root, v, file, label + "." + std::string(field));
}

int DataEntry::OneOf(std::string_view field, const std::vector<std::string_view>& names) const {
    const std::string text = String(field);
    auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end()) Fail(field, Quoted(text) + " is not one of " + Joined(names));
    return static_cast<int>(it - names.begin());
}

void DataEntry::OnlyFields(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, unused] : value->items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fail(key, "unknown field (known: " + Joined(known) + ")");
        }
    }
}

DataFile::DataFile(std::string path, std::shared_ptr<const Json> root)
    : path(std::move(path)), root(std::move(root)) {}

DataFile DataFile::Open(const std::string& path) {
    std::string text;
    std::string error;
    if (!engine::AtomicFile::Read(path, text, error, MAX_DATA_FILE_BYTES)) {
        throw DataFileError(path + ": cannot be read: " + error);
    }
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw DataFileError(path + ": not valid JSON: " + e.what());
    }
    if (!parsed.is_object()) throw DataFileError(path + ": expected a JSON object at the top");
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
        if (!element.is_object()) Fail(label + ": expected an object");
        auto name = element.find(labelField);
        if (name != element.end() && name->is_string()) label += " " + Quoted(name->get<std::string>());
        entries.emplace_back(root, element, path, std::move(label));
    }
    return entries;
}
