// The engine's key-value preference store: int and string values by key, kept as JSON in the
// app data folder and written atomically on Save() and DeleteAll().
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PlayerPrefs {
  public:
    static constexpr const char* FILE_NAME = "PlayerPrefs.json";
    static constexpr std::size_t MAX_FILE_BYTES = 8 * 1024 * 1024;

    // Loads the store kept in folder, replacing whatever was loaded before. A store that cannot
    // be read is logged, moved aside (never deleted) and started empty. Until Open is called
    // the store lives in the app data folder.
    static void Open(const std::string& folder);
    static std::string FilePath();

    // A key holds one value: setting it with the other type replaces it, and getting it with
    // the other type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Empties the store and writes it at once.
    static void DeleteAll();
    // Writes the store; false (and an error in the log) when it could not.
    static bool Save();

  private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static PlayerPrefs& Instance();
    // The store, loaded from the app data folder on first use when Open was not called.
    static PlayerPrefs& Store();
    void Load(const std::string& folder);
    bool ParseInto(const std::string& text, Values& parsed, std::string& reason) const;
    void SetAside(const std::string& reason);
    bool Write();

    std::string path;
    Values values;
    bool opened = false;
    // Set when an unreadable store could not be moved aside, so saving would destroy it.
    bool writeBlocked = false;
};

}  // namespace engine
