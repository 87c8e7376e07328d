// The engine's key-value preference store: int and string values by key, kept as JSON in the
// app data folder with the previous file as its backup. Save() writes only a changed store, and
// hands the write to the committer when one is set, so that it can go to disk together with
// other files.
#pragma once

#include <cstddef>
#include <functional>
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
    // be read is logged and moved aside (never deleted), and its backup is read instead; with
    // neither it starts empty. Until Open is called the store lives in the app data folder.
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
    // Empties the store and writes it at once, whatever the committer.
    static void DeleteAll();
    // Writes the store when it changed since it was last written or read, or asks the
    // committer to; false (and an error in the log) when it could not.
    static bool Save();

    // Takes over the writes of Save() (an empty one gives them back); it returns whether the
    // store will be written.
    static void SetCommitter(std::function<bool()> committer);
    // The file's text for the values held now, and whether the file already holds it.
    static std::string Contents();
    static bool IsWritten(const std::string& contents);
    // Tells the store that its file now holds contents, written by the committer.
    static void MarkWritten(std::string contents);
    // False while an unreadable store is in the way of every write.
    static bool Writable();

  private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static PlayerPrefs& Instance();
    // The store, loaded from the app data folder on first use when Open was not called.
    static PlayerPrefs& Store();
    void Load(const std::string& folder);
    bool LoadFile(const std::string& file);
    bool ParseInto(const std::string& text, Values& parsed, std::string& reason) const;
    void SetAside(const std::string& file, const std::string& reason);
    std::string Serialize() const;
    bool Write();

    std::string path;
    Values values;
    // The text of the file on disk, so an unchanged store is not written again.
    std::string written;
    std::function<bool()> committer;
    bool opened = false;
    // Set when an unreadable store could not be moved aside, so saving would destroy it.
    bool writeBlocked = false;
};

}  // namespace engine
