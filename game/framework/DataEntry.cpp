// Typed, checked fields of data file entries.
#include "game/framework/DataEntry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using Json = nlohmann::json;

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A template because OneOf passes a vector and OnlyFields an initializer list.
template <typename Names>
std::string Joined(const Names& names) {
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty())
            text += ", ";
        text += name;
    }
    return text;
}

}  // namespace

// The entry holds a bare pointer into the parsed tree, so value must lie inside root. The shared
// root keeps that tree alive even after the file object or the parent entry is gone.
DataEntry::DataEntry(std::shared_ptr<const Json> root, const Json& value, std::string file,
                     std::string label)
    : root(std::move(root)), value(&value), file(std::move(file)), label(std::move(label)) {}

// An entry with an empty label, such as a file's root, gives "file: field 'x': reason" without a
// stray separator.
void DataEntry::Fail(std::string_view field, std::string_view reason) const {
    const std::string entry = label.empty() ? "" : label + ": ";
    throw DataFileError(file + ": " + entry + "field '" + std::string(field) +
                        "': " + std::string(reason));
}

// A field set to null counts as present, so the fallback readers reject it instead of using their
// default.
bool DataEntry::Has(std::string_view field) const {
    return value->contains(field);
}

// Fail throws, so the iterator is dereferenced only when the field was found. The reference points
// into the shared tree.
const Json& DataEntry::Field(std::string_view field) const {
    auto it = value->find(field);
    if (it == value->end())
        Fail(field, "missing");
    return *it;
}

std::string DataEntry::String(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_string())
        Fail(field, "expected a text, found " + v.dump());
    return v.get<std::string>();
}

// Whole numbers pass as well: 3 is read as 3.0.
double DataEntry::Number(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_number())
        Fail(field, "expected a number, found " + v.dump());
    return v.get<double>();
}

// The fallback covers only an absent field; one of the wrong type still throws.
double DataEntry::Number(std::string_view field, double fallback) const {
    return Has(field) ? Number(field) : fallback;
}

int DataEntry::Int(std::string_view field) const {
    const Json& v = Field(field);
    // 2.0 is refused because it is stored as floating point. 3000000000 is an integer but above
    // the int range, and get would narrow it without an error.
    if (!v.is_number_integer() || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        Fail(field, "expected a whole number, found " + v.dump());
    }
    return v.get<int>();
}

// 0 and 1 are not taken as booleans.
bool DataEntry::Bool(std::string_view field, bool fallback) const {
    if (!Has(field))
        return fallback;
    const Json& v = Field(field);
    if (!v.is_boolean())
        Fail(field, "expected true or false, found " + v.dump());
    return v.get<bool>();
}

// The child shares the root and extends the label, so a nested failure shows its full path.
DataEntry DataEntry::Object(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_object())
        Fail(field, "expected an object, found " + v.dump());
    return DataEntry(root, v, file, label + "." + std::string(field));
}

std::vector<DataEntry> DataEntry::Objects(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_array())
        Fail(field, "expected a list, found " + v.dump());
    std::vector<DataEntry> entries;
    for (size_t i = 0; i < v.size(); ++i) {
        // Built before the type check because the failure text and the child's label both use it.
        std::string element = std::string(field) + "[" + std::to_string(i) + "]";
        if (!v[i].is_object())
            Fail(element, "expected an object, found " + v[i].dump());
        entries.emplace_back(root, v[i], file, label + "." + element);
    }
    return entries;
}

// An empty list gives an empty vector; one element that is not a text fails the whole call.
std::vector<std::string> DataEntry::Strings(std::string_view field) const {
    const Json& v = Field(field);
    if (!v.is_array())
        Fail(field, "expected a list, found " + v.dump());
    std::vector<std::string> texts;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string())
            Fail(std::string(field) + "[" + std::to_string(i) + "]",
                 "expected a text, found " + v[i].dump());
        texts.push_back(v[i].get<std::string>());
    }
    return texts;
}

// The result follows the order of names: with "a", "b", "c", the text "b" gives 1. Callers that
// map it to an enum must keep both orders alike. The match is exact, including case.
int DataEntry::OneOf(std::string_view field, const std::vector<std::string_view>& names) const {
    const std::string text = String(field);
    auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end())
        Fail(field, Quoted(text) + " is not one of " + Joined(names));
    return static_cast<int>(it - names.begin());
}

// Throws at the first unknown key, so further ones show up only after that one is corrected.
void DataEntry::OnlyFields(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, unused] : value->items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fail(key, "unknown field (known: " + Joined(known) + ")");
        }
    }
}
