// A validated JSON data file of authored assets. Every failure (a missing or malformed file, a
// missing field, a value of the wrong type, a broken rule) throws a DataFileError whose message
// names the file, the entry and the field.
#pragma once

#include "game/framework/DataEntry.h"
#include "game/framework/DataFileError.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DataFile {
  public:
    // Reads and parses the file.
    static DataFile Open(const std::string& path);
    // The top-level object of a data file's text; failures are named as Open names them.
    static nlohmann::json Parse(const std::string& path, const std::string& text);

    const std::string& Path() const { return path; }
    // The objects of the top-level array `arrayName`, each labelled by its index and the text
    // of its `labelField` when it has one.
    std::vector<DataEntry> Entries(std::string_view arrayName, std::string_view labelField) const;
    // The top-level object itself, for a file of plain settings; its fields are named alone.
    DataEntry Root() const;

    [[noreturn]] void Fail(std::string_view reason) const;

  private:
    DataFile(std::string path, std::shared_ptr<const nlohmann::json> root);

    std::string path;
    std::shared_ptr<const nlohmann::json> root;
};
