// A validated JSON data file of authored assets. Every failure (a missing or malformed file, a
// missing field, a value of the wrong type, a broken rule) throws a DataFileError whose message
// names the file, the entry and the field.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class DataFile;

class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One object of a data file: a top-level array's element or an object-valued field of one.
class DataEntry {
public:
    DataEntry(std::shared_ptr<const nlohmann::json> root, const nlohmann::json& value,
              std::string file, std::string label);

    // "players[3] \"Name\"", as failures name the entry.
    const std::string& Label() const { return label; }

    std::string String(std::string_view field) const;
    double Number(std::string_view field) const;
    double Number(std::string_view field, double fallback) const;
    int Int(std::string_view field) const;
    bool Bool(std::string_view field, bool fallback) const;
    bool Has(std::string_view field) const;
    DataEntry Object(std::string_view field) const;
    // The position of the field's text among the names; anything else fails listing them.
    int OneOf(std::string_view field, const std::vector<std::string_view>& names) const;
    // Fails on a field that is none of these, so a misspelt optional field is not ignored.
    void OnlyFields(std::initializer_list<std::string_view> known) const;

    [[noreturn]] void Fail(std::string_view field, std::string_view reason) const;

private:
    const nlohmann::json& Field(std::string_view field) const;

    std::shared_ptr<const nlohmann::json> root;
    const nlohmann::json* value;
    std::string file;
    std::string label;
};

class DataFile {
public:
    // Reads and parses the file.
    static DataFile Open(const std::string& path);

    const std::string& Path() const { return path; }
    // The objects of the top-level array `arrayName`, each labelled by its index and the text
    // of its `labelField` when it has one.
    std::vector<DataEntry> Entries(std::string_view arrayName, std::string_view labelField) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    DataFile(std::string path, std::shared_ptr<const nlohmann::json> root);

    std::string path;
    std::shared_ptr<const nlohmann::json> root;
};
