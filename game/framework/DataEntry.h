// One object of a data file with typed, checked fields; every failure throws a DataFileError
// naming the file, the entry and the field.
#pragma once

#include "game/framework/DataFileError.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The elements of an array field: objects, each labelled "field[i]" under this entry's
    // label, or texts.
    std::vector<DataEntry> Objects(std::string_view field) const;
    std::vector<std::string> Strings(std::string_view field) const;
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
